#pragma once
// Decoded catalog pictures as Qt pixmaps.

#include <QPixmap>

#include "catalog/jpeg_image.h"

namespace keycard {

QPixmap PixmapOf(const Image& image);

}  // namespace keycard
