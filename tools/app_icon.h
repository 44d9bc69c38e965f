#pragma once
// keycard's application icon: a command card of twelve key caps, one lit in gold with a "K". One list
// of shapes feeds both the painted PNGs and the SVG, so the sizes cannot drift apart.

#include <QImage>
#include <QString>

namespace keycard {

// The icon painted at size x size pixels, transparent outside the card.
QImage DrawAppIcon(int size);

// The same icon as SVG text.
QString AppIconSvg();

// Writes keycard-48.png, -64, -128, -256 and keycard.svg into dir; false, with a message, on failure.
bool WriteAppIcons(const QString& dir);

}  // namespace keycard
