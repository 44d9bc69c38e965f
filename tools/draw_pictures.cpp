// Draws keycard's own button pictures, card background and banner, and writes them as baseline
// JPEG files: draw_pictures OUTPUT_DIR [--sheet SHEET.png]. The sheet shows every written picture
// as the program will decode it. draw_pictures --icon ICON_DIR draws the application icon instead. Same fonts and libraries give the same bytes on every run.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "catalog/command_catalog.h"
#include "catalog/jpeg_image.h"
#include "tools/app_icon.h"

namespace keycard {
namespace {

// Command pictures are this many pixels square. The soft-shadow mask and SlotRect use the same
// size.
constexpr int kIconSize = 64;
constexpr int kCardWidth = 353;
constexpr int kCardHeight = 277;
constexpr int kCardShownWidth = 343;  // the window shows no more of the picture; past it lies bare slate
constexpr int kBannerWidth = 209;
constexpr int kBannerHeight = 49;
// Passed to jpeg_set_quality, with baseline-compatible tables forced.
constexpr int kJpegQuality = 90;
constexpr int kFirstNeutralCommand = 373;  // the neutral heroes' buttons close the catalog

const char* const kCjkFamily = "Droid Sans Fallback";  // package fonts-droid-fallback
const char* const kLatinFamily = "DejaVu Serif";       // package fonts-dejavu-core

// ---- palette ---------------------------------------------------------------------------------

struct Palette {
    QColor glow;    // centre of the background
    QColor deep;    // edges of the background
    QColor accent;  // frame, corner marks
    QColor ink;     // lower end of the character's gradient
};

enum class Family { Common, Human, Orc, NightElf, Undead, Neutral };

// Gives each family its four colours. The trailing return is reached only for a value outside the
// enum, and it yields default, invalid colours.
Palette PaletteOf(Family family) {
    switch (family) {
        case Family::Common: return {QColor(0x5a, 0x68, 0x78), QColor(0x12, 0x17, 0x1e), QColor(0xa9, 0xb6, 0xc4), QColor(0xd4, 0xde, 0xea)};
        case Family::Human: return {QColor(0x2c, 0x5e, 0xb0), QColor(0x08, 0x12, 0x30), QColor(0xe0, 0xb8, 0x58), QColor(0xf4, 0xdc, 0x9a)};
        case Family::Orc: return {QColor(0xa4, 0x44, 0x22), QColor(0x24, 0x0a, 0x05), QColor(0xcf, 0x8e, 0x4c), QColor(0xf2, 0xc4, 0x94)};
        case Family::NightElf: return {QColor(0x6a, 0x42, 0xa8), QColor(0x14, 0x0a, 0x2c), QColor(0x62, 0xd0, 0xc4), QColor(0xb8, 0xf0, 0xe8)};
        case Family::Undead: return {QColor(0x4c, 0x7a, 0x3c), QColor(0x0c, 0x14, 0x0e), QColor(0xb4, 0xba, 0xa6), QColor(0xcc, 0xe8, 0x9c)};
        case Family::Neutral: return {QColor(0xb8, 0x74, 0x1c), QColor(0x2a, 0x14, 0x04), QColor(0xf2, 0xc2, 0x5c), QColor(0xfa, 0xdc, 0x9c)};
    }
    return {};
}

// The command number is checked before the race: any number from 373 upward is Neutral whatever
// its race. Below that, the race field picks the family, and any race not listed, such as
// RACE_GLOBAL, falls to Common.
Family FamilyOf(int commandNumber, const CommandRecord& record) {
    if (commandNumber >= kFirstNeutralCommand) return Family::Neutral;
    switch (record.race) {
        case RACE_HUMAN: return Family::Human;
        case RACE_ORC: return Family::Orc;
        case RACE_NE: return Family::NightElf;
        case RACE_UNDEAD: return Family::Undead;
        default: return Family::Common;
    }
}

enum class Mark { Unit, Hero, Ability, Research };

// Ability and research buttons are recognised by iconKind alone. Anything else is a unit, or a
// hero when the test below holds.
Mark MarkOf(const CommandRecord& record) {
    if (record.iconKind == ICON_ABILITY) return Mark::Ability;
    if (record.iconKind == ICON_RESEARCH) return Mark::Research;
    // Heroes are the unit buttons of a race whose object code starts upper case ("Hamg", "Ucrl").
    const bool hero = record.race != RACE_GLOBAL && !record.commandId.empty() && record.commandId[0] >= 'A' &&
                      record.commandId[0] <= 'Z';
    return hero ? Mark::Hero : Mark::Unit;
}

// Blends each channel linearly: t = 0 gives a and t = 1 gives b. Alpha is not blended, so the
// result is always opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Takes the colour by value, so the caller's copy keeps its alpha.
QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// ---- small helpers ---------------------------------------------------------------------------

// Deterministic value noise in [0, 1) from pixel coordinates; no random generator involved.
double Noise(int x, int y, std::uint32_t salt) {
    // Mixes the coordinates and the salt with multiply and xor-shift steps. Only the low 16 bits
    // are kept, so the result is one of 65536 even steps from 0 up to 65535/65536.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffu) / 65536.0;
}

// Smoothly interpolated noise in [0, 1) over a lattice of the given cell size.
double SmoothNoise(int x, int y, int cell, std::uint32_t salt) {
    // The lattice cell of the pixel. x and y are expected to be non-negative, because integer
    // division and % both round toward zero.
    const int cx = x / cell;
    const int cy = y / cell;
    // Smoothstep easing flattens the blend at the lattice points, so cell edges do not show as
    // creases.
    auto ease = [](double t) { return t * t * (3 - 2 * t); };
    // Gives the position inside the cell, from 0 up to 1. With cell 29 and x = 58, cx = 2 and fx =
    // 0, so the result along x is exactly the lattice value at column 2.
    const double fx = ease(static_cast<double>(x % cell) / cell);
    const double fy = ease(static_cast<double>(y % cell) / cell);
    // A bilinear blend of the four surrounding lattice values: first along x for the top and
    // bottom rows, then along y between them.
    const double top = Noise(cx, cy, salt) * (1 - fx) + Noise(cx + 1, cy, salt) * fx;
    const double bottom = Noise(cx, cy + 1, salt) * (1 - fx) + Noise(cx + 1, cy + 1, salt) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Blurs the alpha channel of an ARGB image in place (three box passes each way), leaving it black.
void BlurAlpha(QImage& image, int radius) {
    const int w = image.width();
    const int h = image.height();
    // Works on an int copy of the alpha values, so the passes can sum and overwrite them without
    // touching the image.
    std::vector<int> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = qAlpha(image.pixel(x, y));
    std::vector<int> line;
    // One box-blur pass over count lines, each length pixels long. The at function maps (line,
    // position) to a reference into alpha, so the same loop serves both rows and columns. Results
    // go into line first, so every sum reads the unblurred values of that line.
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            line.assign(static_cast<std::size_t>(length), 0);
            for (int j = 0; j < length; ++j) {
                int sum = 0;
                // Samples past the ends of a line count as zero, but the divisor stays 2*radius+1,
                // so alpha fades toward the image edges. With radius 2, a lone 255 becomes 51
                // after one pass.
                for (int k = j - radius; k <= j + radius; ++k)
                    if (k >= 0 && k < length) sum += at(i, k);
                line[static_cast<std::size_t>(j)] = sum / (2 * radius + 1);
            }
            for (int j = 0; j < length; ++j) at(i, j) = line[static_cast<std::size_t>(j)];
        }
    };
    // Three rounds of horizontal then vertical box passes.
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) -> int& { return alpha[static_cast<std::size_t>(y) * w + x]; });
        pass(w, h, [&](int x, int y) -> int& { return alpha[static_cast<std::size_t>(y) * w + x]; });
    }
    // Writes black back with the blurred alpha. The original colours are discarded, since the mask
    // carries only shape.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgba(0, 0, 0, alpha[static_cast<std::size_t>(y) * w + x]));
}

// Paints a blurred black copy of `path`, shifted by `offset`, under what comes next.
void DrawSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, int radius) {
    // The mask is the size of a command picture and is later drawn at 0,0, so the path must be
    // given in picture coordinates.
    QImage mask(kIconSize, kIconSize, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(offset);
        // A 2-pixel black pen on top of the fill widens the shape by about a pixel on each side
        // before it is blurred.
        p.setPen(QPen(Qt::black, 2.0));
        p.setBrush(Qt::black);
        p.drawPath(path);
    }
    // The inner painter has ended at the closing brace above, so the blur reads finished pixels.
    BlurAlpha(mask, radius);
    // Composited over whatever the painter already holds, so callers must draw the shadow before
    // the shape it belongs to.
    painter.drawImage(0, 0, mask);
}

// Returns the first character: two UTF-16 units when it starts with a high surrogate, so a
// character outside the basic plane is not split. An empty name gives an empty string.
QString FirstCharacter(const std::string& utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.isEmpty()) return {};
    return text.left(text.at(0).isHighSurrogate() ? 2 : 1);
}

// ---- the command picture ---------------------------------------------------------------------

void DrawBackground(QPainter& p, const Palette& palette, Mark mark) {
    // The glow is centred a little above the middle, at (32, 26), with radius 46. The bottom
    // corners lie about 50 pixels away, past the radius, so they take the deep colour outright.
    QRadialGradient base(QPointF(32, 26), 46);
    base.setColorAt(0.0, palette.glow);
    base.setColorAt(0.55, Mix(palette.glow, palette.deep, 0.55));
    base.setColorAt(1.0, palette.deep);
    p.fillRect(QRect(0, 0, kIconSize, kIconSize), base);

    p.save();
    // The marks stay inside the 4-pixel border that DrawBevelFrame later paints over. save and
    // restore undo the clip afterwards.
    p.setClipRect(QRect(4, 4, kIconSize - 8, kIconSize - 8));
    switch (mark) {
        case Mark::Ability: {  // a burst of faint rays: something is cast
            const QColor ray = WithAlpha(palette.accent, 34);
            for (int i = 0; i < 16; ++i) {
                // Sixteen rays at 22.5-degree steps. Each is a wedge 0.14 radians wide reaching 60
                // pixels out from just above the centre, ending beyond the clip.
                const double a = i * std::numbers::pi / 8;
                QPainterPath wedge;
                wedge.moveTo(32, 30);
                wedge.lineTo(32 + 60 * std::cos(a - 0.07), 30 + 60 * std::sin(a - 0.07));
                wedge.lineTo(32 + 60 * std::cos(a + 0.07), 30 + 60 * std::sin(a + 0.07));
                wedge.closeSubpath();
                p.fillPath(wedge, ray);
            }
            break;
        }
        case Mark::Research: {  // fine diagonal hatching, like a scholar's page
            p.setPen(QPen(WithAlpha(palette.accent, 26), 1.0));
            // Draws lines of slope -1 every 5 pixels. Starting d at -64 lets them cover the whole
            // square, the lower-left corner included.
            for (int d = -kIconSize; d < kIconSize; d += 5) p.drawLine(QPointF(d, kIconSize), QPointF(d + kIconSize, 0));
            break;
        }
        case Mark::Hero: {  // a warm halo behind the name
            QRadialGradient halo(QPointF(32, 32), 26);
            halo.setColorAt(0, QColor(0xff, 0xe0, 0x90, 170));
            halo.setColorAt(0.6, QColor(0xff, 0xd0, 0x70, 60));
            halo.setColorAt(1, QColor(0xff, 0xd0, 0x70, 0));
            p.fillRect(QRect(0, 0, kIconSize, kIconSize), halo);
            // Heroes get the halo and then the unit's darker ground as well.
            [[fallthrough]];
        }
        case Mark::Unit: {  // a darker ground: something stands here
            // Darkens the lower band from fully transparent at y 40 to alpha 200 of the deep
            // colour at y 60.
            QLinearGradient ground(0, 40, 0, 60);
            ground.setColorAt(0, WithAlpha(palette.deep, 0));
            ground.setColorAt(1, WithAlpha(palette.deep, 200));
            p.fillRect(QRect(0, 40, kIconSize, 24), ground);
            break;
        }
    }
    p.restore();

    // A glossy sheen on the upper half.
    QLinearGradient sheen(0, 4, 0, 34);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(4, 4, kIconSize - 8, 30), sheen);
}

void DrawBevelFrame(QPainter& p, const Palette& palette, Mark mark) {
    p.save();
    // Antialiasing is turned off so each one-pixel bevel line lands on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QColor light = Mix(palette.accent, Qt::white, 0.35);
    const QColor mid = palette.accent;
    const QColor dark = Mix(palette.accent, Qt::black, 0.62);
    // Three bevel rings, lit from the top left.
    for (int i = 1; i <= 3; ++i) {
        // The outer ring is brightest. Ring 1 uses the light colour unfaded, while rings 2 and 3
        // use the accent faded 0.18 and 0.36 toward the deep colour.
        const double fade = (i - 1) * 0.18;
        const QColor top = Mix(i == 1 ? light : mid, palette.deep, fade);
        const QColor bottom = Mix(dark, Qt::black, fade);
        // Ring i sits i pixels in from each edge: ring 1 spans 1 to 62 and ring 3 spans 3 to 60.
        const int lo = i;
        const int hi = kIconSize - 1 - i;
        p.setPen(top);
        p.drawLine(lo, lo, hi, lo);
        p.drawLine(lo, lo, lo, hi);
        p.setPen(bottom);
        // The shadowed sides start one pixel in, so they do not overdraw the lit top-left corner.
        p.drawLine(lo + 1, hi, hi, hi);
        p.drawLine(hi, lo + 1, hi, hi);
    }
    p.setPen(QColor(0, 0, 0));
    // A black outline on the outermost pixels, then a softer one 4 pixels in, along the inner edge
    // of the bevel.
    p.drawRect(0, 0, kIconSize - 1, kIconSize - 1);
    p.setPen(QColor(0, 0, 0, 170));
    p.drawRect(4, 4, kIconSize - 9, kIconSize - 9);
    if (mark == Mark::Hero) {  // a second, golden inner rim marks a hero
        p.setPen(WithAlpha(Mix(palette.accent, QColor(0xff, 0xd8, 0x70), 0.6), 200));
        p.drawRect(5, 5, kIconSize - 11, kIconSize - 11);
    }
    p.restore();
}

void DrawCharacter(QPainter& p, const Palette& palette, const QString& character) {
    // Hinting is turned off, so the outline follows the font's own curves at 35 pixels.
    QFont font(kCjkFamily);
    font.setPixelSize(35);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath glyph;
    // The text is turned into a path so it can be shadowed, outlined and filled with a gradient.
    // It is then moved so that its bounding box is centred at (32, 33), just below the middle.
    glyph.addText(0, 0, font, character);
    const QRectF box = glyph.boundingRect();
    glyph.translate(QPointF(32, 33) - box.center());

    // The shadow goes down first, offset one pixel right and two down.
    DrawSoftShadow(p, glyph, QPointF(1.0, 2.0), 2);

    p.save();
    // The gradient spans y 14 to 52 in picture coordinates: pale above, and the palette's ink at
    // the bottom.
    QLinearGradient fill(0, 14, 0, 52);
    fill.setColorAt(0, QColor(0xff, 0xfc, 0xf2));
    fill.setColorAt(0.5, QColor(0xf6, 0xf0, 0xe2));
    fill.setColorAt(1, palette.ink);
    // A dark 2.2-pixel outline is stroked first. The fill and a 0.9-pixel pen of the same gradient
    // then cover its inner part, so only the outer rim of the dark edge stays visible.
    p.setPen(QPen(QColor(0, 0, 0, 150), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph);
    p.setPen(QPen(QBrush(fill), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));  // embolden the light face
    p.setBrush(fill);
    p.drawPath(glyph);
    p.restore();
}

// A small dark disc with a rim of the accent colour, on which corner marks sit.
void DrawBadgePlate(QPainter& p, const Palette& palette) {
    // Meant to be called after a translate, so (0, 0) is the badge's centre and the highlight sits
    // up and to the left at (-2, -2).
    QRadialGradient plate(QPointF(-2, -2), 9);
    plate.setColorAt(0, Mix(palette.deep, palette.glow, 0.35));
    plate.setColorAt(1, Mix(palette.deep, Qt::black, 0.4));
    p.setPen(QPen(WithAlpha(palette.accent, 190), 1.0));
    p.setBrush(plate);
    p.drawEllipse(QPointF(0, 0), 7.5, 7.5);
}

// The kind's mark in the top left corner.
void DrawKindMark(QPainter& p, const Palette& palette, Mark mark) {
    p.save();
    // The half-pixel centre puts the 1-pixel rim on pixel centres. The 7.5-pixel disc then spans 5
    // to 20 on each axis, just inside the frame rings.
    p.translate(12.5, 12.5);
    DrawBadgePlate(p, palette);
    const QColor fill = Mix(palette.accent, Qt::white, 0.3);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
    p.setBrush(fill);
    QPainterPath shape;
    // Each shape stays within about 6 units of the centre, inside the 7.5-unit plate.
    switch (mark) {
        case Mark::Unit:  // a shield
            shape.moveTo(-4.5, -4.5);
            shape.lineTo(4.5, -4.5);
            shape.lineTo(4.5, 0.5);
            shape.quadTo(4.0, 4.0, 0, 5.5);
            shape.quadTo(-4.0, 4.0, -4.5, 0.5);
            shape.closeSubpath();
            break;
        case Mark::Hero:  // a crown
            shape.moveTo(-5, 4);
            shape.lineTo(-5, -4);
            shape.lineTo(-2.5, -0.5);
            shape.lineTo(0, -5);
            shape.lineTo(2.5, -0.5);
            shape.lineTo(5, -4);
            shape.lineTo(5, 4);
            shape.closeSubpath();
            break;
        case Mark::Ability:  // a four-pointed spark
            shape.moveTo(0, -6);
            shape.quadTo(1, -1, 6, 0);
            shape.quadTo(1, 1, 0, 6);
            shape.quadTo(-1, 1, -6, 0);
            shape.quadTo(-1, -1, 0, -6);
            break;
        case Mark::Research:  // two rising chevrons
            // Two chevrons 5.4 units apart. Each is a closed outline whose inner notch lies 3.4
            // below its tip.
            for (double y : {-0.8, 4.6}) {
                shape.moveTo(-5.2, y);
                shape.lineTo(0, y - 5.2);
                shape.lineTo(5.2, y);
                shape.lineTo(5.2, y + 1.2);
                shape.lineTo(3.0, y + 1.2);
                shape.lineTo(0, y - 1.8);
                shape.lineTo(-3.0, y + 1.2);
                shape.lineTo(-5.2, y + 1.2);
                shape.closeSubpath();
            }
            break;
    }
    p.drawPath(shape);
    p.restore();
}

// The race's emblem in the bottom right corner.
void DrawFamilyEmblem(QPainter& p, const Palette& palette, Family family) {
    p.save();
    // Mirrors the kind mark's position into the opposite corner: 64 - 12.5 = 51.5.
    p.translate(51.5, 51.5);
    DrawBadgePlate(p, palette);
    const QColor fill = Mix(palette.accent, Qt::white, 0.3);
    const QPen outline(QColor(0, 0, 0, 200), 1.0);
    p.setPen(outline);
    p.setBrush(fill);
    switch (family) {
        case Family::Common: {  // a cog
            QPainterPath cog;
            cog.addEllipse(QPointF(0, 0), 3.8, 3.8);
            // Eight teeth, one every 45 degrees. Each is a 2.2-by-3 rectangle lying 2.6 to 5.6
            // from the centre, merged into the disc before the centre hole is cut out.
            for (int i = 0; i < 8; ++i) {
                QPainterPath tooth;
                tooth.addRect(QRectF(-1.1, -5.6, 2.2, 3.0));
                cog = cog.united(QTransform().rotate(i * 45.0).map(tooth));
            }
            QPainterPath hole;
            hole.addEllipse(QPointF(0, 0), 1.5, 1.5);
            p.drawPath(cog.subtracted(hole));
            break;
        }
        case Family::Human: {  // an upright sword
            QPainterPath sword;
            sword.moveTo(0, -6);
            sword.lineTo(1.5, -4.2);
            sword.lineTo(1.5, 1.5);
            sword.lineTo(4.2, 1.5);
            sword.lineTo(4.2, 3.0);
            sword.lineTo(1.2, 3.0);
            sword.lineTo(1.2, 6);
            sword.lineTo(-1.2, 6);
            sword.lineTo(-1.2, 3.0);
            sword.lineTo(-4.2, 3.0);
            sword.lineTo(-4.2, 1.5);
            sword.lineTo(-1.5, 1.5);
            sword.lineTo(-1.5, -4.2);
            sword.closeSubpath();
            p.drawPath(sword);
            break;
        }
        case Family::Orc: {  // two tusks
            // Drawn once per side; side -1 mirrors the same curves to the left.
            for (double side : {-1.0, 1.0}) {
                QPainterPath tusk;
                tusk.moveTo(side * 0.6, 4.8);
                tusk.quadTo(side * 5.8, 4.4, side * 4.6, -5.2);
                tusk.quadTo(side * 3.4, 0.8, side * 0.6, 1.4);
                tusk.closeSubpath();
                p.drawPath(tusk);
            }
            break;
        }
        case Family::NightElf: {  // a crescent moon
            QPainterPath moon;
            moon.addEllipse(QPointF(0, 0), 5.2, 5.2);
            QPainterPath bite;
            // Cutting an offset disc out of the moon leaves a crescent that opens to the upper
            // right.
            bite.addEllipse(QPointF(2.6, -1.6), 4.3, 4.3);
            p.drawPath(moon.subtracted(bite));
            break;
        }
        case Family::Undead: {  // a small skull
            QPainterPath skull;
            skull.addEllipse(QPointF(0, -1), 4.6, 4.2);
            skull.addRect(QRectF(-2.6, 1.5, 5.2, 3.5));
            // The cranium and jaw are merged into one outline before drawing. The eyes follow
            // without a pen.
            p.drawPath(skull.simplified());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 220));
            p.drawEllipse(QPointF(-1.8, -1.0), 1.2, 1.3);
            p.drawEllipse(QPointF(1.8, -1.0), 1.2, 1.3);
            break;
        }
        case Family::Neutral: {  // a hexagon gem
            QPainterPath hexagon;
            for (int i = 0; i < 6; ++i) {
                // Starting at 30 degrees puts one vertex straight up and one straight down.
                const double a = std::numbers::pi / 6 + i * std::numbers::pi / 3;
                const QPointF corner(5.2 * std::cos(a), 5.2 * std::sin(a));
                if (i == 0) hexagon.moveTo(corner);
                else hexagon.lineTo(corner);
            }
            hexagon.closeSubpath();
            p.drawPath(hexagon);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(QPointF(-1.2, -1.4), 1.4, 1.4);
            break;
        }
    }
    p.restore();
}

// The order matters: background, then the character with its shadow, then the two corner badges,
// and the frame last so it covers anything that reached the border.
QImage DrawCommandPicture(int commandNumber, const CommandRecord& record) {
    const Family family = FamilyOf(commandNumber, record);
    const Palette palette = PaletteOf(family);
    const Mark mark = MarkOf(record);
    // RGB32 has no alpha channel, so the background fill must cover every pixel, and it does.
    QImage image(kIconSize, kIconSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBackground(p, palette, mark);
    DrawCharacter(p, palette, FirstCharacter(record.displayName));
    DrawKindMark(p, palette, mark);
    DrawFamilyEmblem(p, palette, family);
    DrawBevelFrame(p, palette, mark);
    return image;
}

// ---- card background -------------------------------------------------------------------------

// The card panel places the icons at 14 + 88 * column, 16 + 92 * row; the picture starts one pixel into
// the panel.
QRect SlotRect(int slot) { return QRect((slot % 4) * 88 + 13, (slot / 4) * 92 + 15, kIconSize, kIconSize); }

// Every slate pixel is set first from the noise fields. The frame, the twelve wells and the rivets
// are then painted over it.
QImage DrawCardBackground() {
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    // Dark slate: mottled in two scales, with a fine grain and a light falling from above.
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            // Brightness falls from 1.08 at the top toward 0.78 at the bottom.
            const double light = 1.08 - 0.3 * y / kCardHeight;
            const double mottle = 0.6 * SmoothNoise(x, y, 29, 7) + 0.4 * SmoothNoise(x, y, 9, 11);
            // With mottle and grain both at 0.5, v = light * (0.66 + 0.25 + 0.06) = 0.97 * light,
            // so the base colour stays close to (34, 37, 46).
            const double v = light * (0.66 + 0.5 * mottle + 0.12 * Noise(x, y, 3));
            // A large-cell warm tint of up to 6 levels, added in full to red and at 0.6 to green,
            // but not to blue. std::min caps each channel at 255.
            const double warm = SmoothNoise(x, y, 41, 5) * 6;
            image.setPixel(x, y, qRgb(std::min(255, static_cast<int>(34 * v + warm)), std::min(255, static_cast<int>(37 * v + warm * 0.6)),
                                      std::min(255, static_cast<int>(46 * v))));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Raised outer border around the part the window shows.
    const QColor rim(0x6c, 0x72, 0x80);
    p.setPen(QColor(0, 0, 0));
    // Only the first kCardShownWidth columns are framed; the columns past them keep the bare
    // slate.
    p.drawRect(0, 0, kCardShownWidth - 1, kCardHeight - 1);
    p.setPen(rim);
    p.drawLine(1, 1, kCardShownWidth - 2, 1);
    p.drawLine(1, 1, 1, kCardHeight - 2);
    p.setPen(QColor(0x0a, 0x0b, 0x0e));
    p.drawLine(2, kCardHeight - 2, kCardShownWidth - 2, kCardHeight - 2);
    p.drawLine(kCardShownWidth - 2, 2, kCardShownWidth - 2, kCardHeight - 2);

    for (int slot = 0; slot < 12; ++slot) {
        const QRect icon = SlotRect(slot);
        // A recess lit from the top left: its walls in shadow above and left of the icon, its lit edge one
        // pixel below and right of it, so that the last column still ends inside the border.
        const QRect well = icon.adjusted(-4, -4, 0, 0);
        QLinearGradient floor(well.topLeft(), well.bottomLeft());
        floor.setColorAt(0, QColor(0x06, 0x07, 0x09));
        floor.setColorAt(1, QColor(0x12, 0x14, 0x19));
        p.fillRect(well, floor);
        for (int i = 0; i < 3; ++i) {
            // Each of the three nested lines moves one pixel inward and gets lighter, from grey 5
            // to 7 to 9.
            const QRect r = well.adjusted(i, i, 0, 0);
            const int t = 10 + i * 4;
            p.setPen(QColor(t / 2, t / 2, t / 2 + 2));  // shadow cast on the top and left edges
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
        }
        // The lip lies one pixel outside the well: black along the top and left, and a lighter
        // grey along the bottom and right.
        const QRect lip = well.adjusted(-1, -1, 1, 1);
        p.setPen(QColor(0x00, 0x00, 0x00));
        p.drawLine(lip.topLeft(), lip.topRight());
        p.drawLine(lip.topLeft(), lip.bottomLeft());
        p.setPen(QColor(0x5c, 0x62, 0x70));
        p.drawLine(lip.bottomLeft() + QPoint(1, 0), lip.bottomRight());
        p.drawLine(lip.topRight() + QPoint(0, 1), lip.bottomRight());
        // A thin steel ring just outside the icon's top and left edges.
        p.setPen(QColor(0x2a, 0x2e, 0x36));
        p.drawRect(icon.adjusted(-1, -1, 0, 0));
    }

    // Rivets in the middle of the gaps between the slots.
    p.setRenderHint(QPainter::Antialiasing);
    for (int column = 1; column < 4; ++column) {
        for (int row = 1; row < 3; ++row) {
            // Rivets sit at x = 88, 176 and 264 and y = 92 and 184, each less 1.5, which makes six
            // in all.
            const QPointF at(column * 88 - 1.5, row * 92 - 1.5);
            QRadialGradient head(at - QPointF(1.0, 1.0), 3.5);
            head.setColorAt(0, QColor(0xa0, 0xa6, 0xb2));
            head.setColorAt(1, QColor(0x2a, 0x2e, 0x36));
            p.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
            p.setBrush(head);
            p.drawEllipse(at, 2.6, 2.6);
        }
    }
    return image;
}

// ---- banner ----------------------------------------------------------------------------------

// The subtitle speaks the window's language: Chinese in the CJK face, English in the Latin one.
QImage DrawBanner(const QString& subtitle, const char* subtitleFamily) {
    // An opaque gradient fills the whole banner first, so RGB32 without transparency is enough.
    QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kBannerHeight);
    back.setColorAt(0, QColor(0x1c, 0x22, 0x34));
    back.setColorAt(1, QColor(0x08, 0x0a, 0x12));
    p.fillRect(image.rect(), back);

    // A key cap on the left, drawn like one of the icons.
    const QRectF cap(8.5, 8.5, 32, 32);
    QLinearGradient capFace(cap.topLeft(), cap.bottomLeft());
    capFace.setColorAt(0, QColor(0x3c, 0x6c, 0xb8));
    capFace.setColorAt(1, QColor(0x10, 0x20, 0x46));
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x58), 1.5));
    p.setBrush(capFace);
    p.drawRoundedRect(cap, 4, 4);
    QFont capFont(kLatinFamily);
    capFont.setPixelSize(22);
    capFont.setBold(true);
    QPainterPath letter;
    letter.addText(0, 0, capFont, QStringLiteral("K"));
    // Centres the letter's own bounds on the cap, whatever the font's metrics are.
    letter.translate(cap.center() - letter.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // The dark copy, offset one pixel right and one and a half down, is drawn before the lit copy
    // as a drop shadow.
    p.drawPath(letter.translated(1, 1.5));
    p.setBrush(QColor(0xf6, 0xe6, 0xb8));
    p.drawPath(letter);

    QFont wordFont(kLatinFamily);
    wordFont.setPixelSize(23);
    wordFont.setBold(true);
    QPainterPath word;
    word.addText(0, 0, wordFont, QStringLiteral("keycard"));
    // Only x is aligned to the path's left edge. y keeps addText's baseline, which becomes 26.
    word.translate(QPointF(50, 26) - QPointF(word.boundingRect().left(), 0));
    QLinearGradient gold(0, 10, 0, 28);
    gold.setColorAt(0, QColor(0xff, 0xee, 0xb0));
    gold.setColorAt(1, QColor(0xd0, 0x98, 0x38));
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawPath(word.translated(1, 1.5));
    p.setBrush(gold);
    p.drawPath(word);

    QFont subtitleFont(subtitleFamily);
    subtitleFont.setPixelSize(11);
    p.setFont(subtitleFont);
    p.setPen(QColor(0xa8, 0xb4, 0xcc));
    // The subtitle is drawn as plain text at baseline 44, so the chosen family's metrics decide
    // where it lands.
    p.drawText(QPointF(51, 44), subtitle);

    p.setPen(QColor(0xe0, 0xb8, 0x58, 120));
    // A faint gold rule between the word and the subtitle, running from x 50 to 8 pixels short of
    // the right edge.
    p.drawLine(QPointF(50, 32.5), QPointF(kBannerWidth - 8, 32.5));
    return image;
}

// ---- output ----------------------------------------------------------------------------------

// Baseline JPEG with full-resolution colour, so small coloured marks stay sharp.
std::vector<std::uint8_t> EncodeJpeg(const QImage& picture) {
    // RGB888 rows hold three bytes per pixel, the layout libjpeg expects for JCS_RGB with three
    // components.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a tool may stop on a libjpeg error
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets buffer and size as compression runs. The bytes
    // are copied out below, and the buffer is then released with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must come after the colour space is set.
    jpeg_set_defaults(&info);
    // TRUE forces baseline-compatible quantisation tables.
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    // Chooses the integer DCT. optimize_coding builds Huffman tables fitted to this image.
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    // Sets 1-by-1 sampling on every component, so chroma is not subsampled.
    for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // Writes one scanline per call; next_scanline advances by the rows libjpeg accepts.
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is a non-const pointer, hence the const_cast; libjpeg only reads input rows.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied before the compressor is destroyed and the buffer freed.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// Truncates any existing file. The stream's state after the write tells whether every byte was
// accepted.
bool WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A picture's file stem and its encoded JPEG bytes, kept so the sheet can decode exactly what was
// written.
struct Written {
    QString name;
    std::vector<std::uint8_t> bytes;
};

QImage ToQImage(const Image& image) {
    // Wraps the decoded buffer with a row stride of width*3. copy() then gives the QImage its own
    // pixels, so the result does not depend on image.rgb staying alive.
    QImage q(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    return q.copy();
}

// Every written picture, decoded back as the program will see it, with its file name beneath.
QImage DrawSheet(const std::vector<Written>& files) {
    // Sixteen icons per row. Each cell is the picture plus a 4-pixel margin on each side, with a
    // 12-pixel caption strip below.
    constexpr int kColumns = 16;
    constexpr int kCell = kIconSize + 8;
    constexpr int kCaption = 12;
    std::vector<const Written*> icons;
    const Written* card = nullptr;
    std::vector<const Written*> banners;
    for (const Written& f : files) {
        // Sorts the files by name: "card" and any name starting with "banner" go below the grid,
        // and every other file goes into it.
        if (f.name == QLatin1String("card")) card = &f;
        else if (f.name.startsWith(QLatin1String("banner"))) banners.push_back(&f);
        else icons.push_back(&f);
    }
    // Rounds up, so 20 icons need 2 rows.
    const int rows = (static_cast<int>(icons.size()) + kColumns - 1) / kColumns;
    const int gridHeight = rows * (kCell + kCaption);
    // Wide enough for 16 cells plus 8 pixels; tall enough for the grid, the card and 24 pixels
    // more. The banners sit to the right of the card.
    QImage sheet(kColumns * kCell + 8, gridHeight + kCardHeight + 24, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&sheet);
    QFont caption(kLatinFamily);
    caption.setPixelSize(10);
    p.setFont(caption);
    p.setPen(QColor(0xc0, 0xc0, 0xc0));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int x = 4 + static_cast<int>(i % kColumns) * kCell;
        const int y = 4 + static_cast<int>(i / kColumns) * (kCell + kCaption);
        // A picture that fails to decode leaves its cell empty but still gets its caption.
        if (const auto decoded = DecodeJpeg(icons[i]->bytes)) p.drawImage(x + 4, y + 4, ToQImage(*decoded));
        p.drawText(QRect(x, y + kCell - 2, kCell, kCaption), Qt::AlignCenter, icons[i]->name);
    }
    const int y = 8 + gridHeight;
    if (card)
        if (const auto decoded = DecodeJpeg(card->bytes)) p.drawImage(8, y, ToQImage(*decoded));
    for (std::size_t i = 0; i < banners.size(); ++i) {
        // Banners stack downward from the card's top edge, 57 pixels apart.
        const int top = y + static_cast<int>(i) * (kBannerHeight + 8);
        if (const auto decoded = DecodeJpeg(banners[i]->bytes)) p.drawImage(8 + kCardWidth + 16, top, ToQImage(*decoded));
    }
    return sheet;
}

bool FontsPresent() {
    for (const char* family : {kCjkFamily, kLatinFamily}) {
        // QFontInfo reports the family actually matched, so a substitute font shows up as a
        // different name.
        if (QFontInfo(QFont(family)).family() != QLatin1String(family)) {
            std::fprintf(stderr, "draw_pictures: font \"%s\" is not installed\n", family);
            return false;
        }
    }
    return true;
}

int Run(const QString& outputDir, const QString& sheetPath) {
    // The fonts are checked before anything is written, so a run without them produces no pictures
    // at all.
    if (!FontsPresent()) return 1;
    if (!QDir().mkpath(outputDir)) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", qPrintable(outputDir));
        return 1;
    }
    std::vector<Written> files;
    const auto& catalog = CommandCatalog();
    for (int n = 0; n < static_cast<int>(catalog.size()); ++n) {
        if (IconOwner(n) != n) continue;  // sharers show their owner's picture; some have none
        // File names are zero-padded to four digits, e.g. 0007, so they sort in command order.
        files.push_back({QString::asprintf("%04d", n), EncodeJpeg(DrawCommandPicture(n, catalog[n]))});
    }
    files.push_back({QStringLiteral("card"), EncodeJpeg(DrawCardBackground())});
    files.push_back({QStringLiteral("banner"), EncodeJpeg(DrawBanner(QString::fromUtf8("魔兽争霸 III 自定义热键编辑器"), kCjkFamily))});
    files.push_back({QStringLiteral("banner_en"), EncodeJpeg(DrawBanner(QStringLiteral("Warcraft III Hotkey Editor"), kLatinFamily))});
    // Every picture is encoded before any file is written. The first write failure ends the run
    // with 1.
    for (const Written& f : files) {
        const QString path = QDir(outputDir).filePath(f.name + QStringLiteral(".jpg"));
        if (!WriteFile(path, f.bytes)) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The count includes the card and both banners.
    std::printf("draw_pictures: wrote %zu pictures to %s\n", files.size(), qPrintable(outputDir));
    // The sheet is optional. Qt picks its save format from the file's suffix.
    if (!sheetPath.isEmpty() && !DrawSheet(files).save(sheetPath)) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace keycard

int main(int argc, char** argv) {
    // The offscreen platform is used unless the caller has already chosen one. The QGuiApplication
    // must exist before fonts and painters are used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString outputDir;
    QString sheetPath;
    QString iconDir;
    bool understood = true;
    // The loop stops at the first argument it cannot place. --icon is accepted only as the first
    // of exactly two arguments, and a trailing --sheet with nothing after it counts as not
    // understood.
    for (qsizetype i = 0; i < args.size() && understood; ++i) {
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size()) sheetPath = args[++i];
        else if (args.size() == 2 && i == 0 && args[i] == QLatin1String("--icon")) iconDir = args[++i];
        else if (outputDir.isEmpty() && !args[i].startsWith(QLatin1Char('-'))) outputDir = args[i];
        else understood = false;
    }
    // Icon mode skips the font check and writes nothing else.
    if (!iconDir.isEmpty()) return keycard::WriteAppIcons(iconDir) ? 0 : 1;
    // Usage errors exit with 2, which keeps them apart from the 1 returned for drawing or writing
    // failures.
    if (!understood || outputDir.isEmpty()) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_DIR [--sheet SHEET.png]\n"
                             "       draw_pictures --icon ICON_DIR\n");
        return 2;
    }
    return keycard::Run(outputDir, sheetPath);
}
