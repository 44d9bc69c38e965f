#pragma once
// Turns the toolkit-free decoded pictures into something Qt can draw.

#include <QPixmap>

#include "catalog/jpeg_image.h"

namespace keycard {

// A null pixmap when the image's pixel data doesn't match its size.
QPixmap ToPixmap(const Image& image);

}  // namespace keycard
