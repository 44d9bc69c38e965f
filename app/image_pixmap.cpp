/*
 * Makes a QPixmap from a decoded picture of packed RGB bytes, three per pixel.
 */
#include "app/image_pixmap.h"

#include <QImage>

namespace keycard {

QPixmap PixmapOf(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        return {};
    }
    // view borrows image.rgb; copy() detaches the pixels first.
    const QImage view(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    return QPixmap::fromImage(view.copy());
}

}  // namespace keycard
