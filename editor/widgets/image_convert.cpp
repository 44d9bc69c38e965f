#include "editor/widgets/image_convert.h"

#include <QImage>

namespace keycard {

QPixmap ToPixmap(const Image& image) {
    constexpr int kBytesPerPixel = 3;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * kBytesPerPixel) {
        return {};
    }
    // The wrapping QImage only borrows the bytes; the conversion gives the pixmap its own copy.
    const QImage wrapped(image.rgb.data(), image.width, image.height, image.width * kBytesPerPixel, QImage::Format_RGB888);
    return QPixmap::fromImage(wrapped.convertToFormat(QImage::Format_RGB32));
}

}  // namespace keycard
