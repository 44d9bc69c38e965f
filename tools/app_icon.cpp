/*
 * Builds the application icon from one list of rounded boxes and one list of strokes, all laid out
 * in a 256-unit square, and renders that list two ways. DrawAppIcon paints it with QPainter scaled
 * to any pixel size, and AppIconSvg writes it as SVG rect and polyline elements in the same
 * 256-unit viewBox. Boxes and Strokes are rebuilt from constant geometry on each call, so both
 * outputs agree without any shared state. WriteAppIcons creates the directory, then writes four
 * PNG sizes and the SVG, and stops at the first failure.
 */
#include "tools/app_icon.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <array>
#include <cstdio>
#include <vector>

namespace keycard {
namespace {

constexpr double kUnits = 256;  // the icon's own coordinate space; every size scales it

// A vertical two-stop fill: the top colour sits at the box's top edge and the bottom colour at its
// bottom edge.
struct Gradient {
    QColor top;
    QColor bottom;
};

// A rounded rectangle in icon units, filled with its gradient and outlined by a pen strokeWidth
// wide. The first box is the card and the rest are the key caps.
struct RoundBox {
    QRectF rect;
    double radius;
    Gradient fill;
    QColor stroke;
    double strokeWidth;
};

// An open polyline, drawn with round caps and joins by both renderers.
struct Stroke {
    std::vector<QPointF> points;
    QColor colour;
    double width;
};

const Gradient kCardFill{QColor(0x3a, 0x46, 0x58), QColor(0x10, 0x15, 0x1c)};
const Gradient kKeyFill{QColor(0x6a, 0x78, 0x8a), QColor(0x2a, 0x32, 0x3e)};
const Gradient kLitFill{QColor(0xfa, 0xdc, 0x8c), QColor(0xc8, 0x8c, 0x24)};
const QColor kGold(0xe0, 0xb8, 0x58);
const QColor kKeyEdge(0x0a, 0x0d, 0x12);
const QColor kInk(0x2a, 0x18, 0x04);

// The card's grid: four columns and three rows, as on the game's command card.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr double kKey = 44;
constexpr double kGap = 8;
// Centres the grid horizontally: it is 4*44 + 3*8 = 200 units wide, so kLeft = (256 - 200) / 2 =
// 28.
constexpr double kLeft = (kUnits - kColumns * kKey - (kColumns - 1) * kGap) / 2;
// The grid is 3*44 + 2*8 = 148 units tall, so kTop = (256 - 148) / 2 = 54.
constexpr double kTop = (kUnits - kRows * kKey - (kRows - 1) * kGap) / 2;
constexpr int kLitColumn = 0;
constexpr int kLitRow = 2;

// Each step adds one key plus one gap. Column 0, row 2 gives a 44-unit square at (28, 158).
QRectF KeyRect(int column, int row) {
    return {kLeft + column * (kKey + kGap), kTop + row * (kKey + kGap), kKey, kKey};
}

// The card comes first, so it is painted beneath the twelve caps and also listed before them in
// the SVG. The caps follow row by row, so the paint order and the SVG order match.
std::vector<RoundBox> Boxes() {
    std::vector<RoundBox> boxes{{QRectF(12, 12, 232, 232), 40, kCardFill, kGold, 6}};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool lit = column == kLitColumn && row == kLitRow;
            boxes.push_back({KeyRect(column, row), 8, lit ? kLitFill : kKeyFill, kKeyEdge, 2});
        }
    }
    return boxes;
}

// The "K" on the lit key, drawn as strokes so no font is involved.
std::vector<Stroke> Strokes() {
    // The K is placed relative to the lit key's corner, so changing kLitColumn or kLitRow moves
    // the letter with the key. For the default key the stem runs from (42, 168) to (42, 192).
    const QRectF key = KeyRect(kLitColumn, kLitRow);
    const double x = key.left();
    const double y = key.top();
    return {{{QPointF(x + 14, y + 10), QPointF(x + 14, y + 34)}, kInk, 5.5},
            {{QPointF(x + 31, y + 10), QPointF(x + 15, y + 23), QPointF(x + 31, y + 34)}, kInk, 5.5}};
}

// Produces #rrggbb text with no alpha, which is enough for these opaque colours.
QString SvgColour(const QColor& c) { return c.name(QColor::HexRgb); }

// Uses at most six significant digits, so whole coordinates such as 28 print without a decimal
// point.
QString Number(double v) { return QString::number(v, 'g', 6); }

}  // namespace

// Premultiplied ARGB filled with transparent keeps the corners outside the rounded card clear.
// Scaling by size / 256 lets every shape stay in icon units; at 64 pixels the scale is 0.25.
QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    for (const RoundBox& box : Boxes()) {
        // The gradient runs from the box's own top to its own bottom. This matches the SVG
        // gradients, which use the default bounding-box units with y1=0 and y2=1.
        QLinearGradient fill(box.rect.topLeft(), box.rect.bottomLeft());
        fill.setColorAt(0, box.fill.top);
        fill.setColorAt(1, box.fill.bottom);
        QPainterPath path;
        path.addRoundedRect(box.rect, box.radius, box.radius);
        p.fillPath(path, fill);
        p.strokePath(path, QPen(box.stroke, box.strokeWidth));
    }
    for (const Stroke& stroke : Strokes()) {
        QPen pen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(stroke.points.data(), static_cast<int>(stroke.points.size()));
    }
    p.end();
    return image;
}

QString AppIconSvg() {
    QString defs;
    QString body;
    // A gradient over each box's own bounds, top to bottom, as the painter draws it; boxes of one fill share it.
    QStringList fills;
    for (const RoundBox& box : Boxes()) {
        // The deduplication key is the two hex colours joined together. The eleven unlit caps
        // share one gradient, while the card and the lit cap each get their own, giving ids g0, g1
        // and g2 in order of first use.
        const QString fill = SvgColour(box.fill.top) + SvgColour(box.fill.bottom);
        qsizetype index = fills.indexOf(fill);
        if (index < 0) {
            // A new fill takes the next index, which is also its position in fills, so later
            // indexOf lookups return the same id.
            index = fills.size();
            fills << fill;
            defs += QStringLiteral(
                        "    <linearGradient id=\"g%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                        "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/></linearGradient>\n")
                        .arg(QString::number(index), SvgColour(box.fill.top), SvgColour(box.fill.bottom));
        }
        // Each box refers to its gradient by index. Giving rx alone rounds both radii equally,
        // just as addRoundedRect does with two equal radii.
        body += QStringLiteral(
                    "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#g%6)\" stroke=\"%7\" "
                    "stroke-width=\"%8\"/>\n")
                    .arg(Number(box.rect.left()), Number(box.rect.top()), Number(box.rect.width()),
                         Number(box.rect.height()), Number(box.radius), QString::number(index), SvgColour(box.stroke),
                         Number(box.strokeWidth));
    }
    for (const Stroke& stroke : Strokes()) {
        QStringList points;
        for (const QPointF& point : stroke.points) points << Number(point.x()) + QLatin1Char(',') + Number(point.y());
        body += QStringLiteral(
                    "  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\" "
                    "stroke-linejoin=\"round\"/>\n")
                    .arg(points.join(QLatin1Char(' ')), SvgColour(stroke.colour), Number(stroke.width));
    }
    // The width, height and viewBox are fixed at 256, equal to kUnits, so the SVG uses the same
    // coordinates the painter scales.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                          "  <defs>\n%1  </defs>\n%2</svg>\n")
        .arg(defs, body);
}

bool WriteAppIcons(const QString& dir) {
    // mkpath also succeeds when the directory already exists, so a rerun over earlier output
    // works.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", qPrintable(dir));
        return false;
    }
    for (const int size : std::array{48, 64, 128, 256}) {
        const QString path = QDir(dir).filePath(QStringLiteral("keycard-%1.png").arg(size));
        if (!DrawAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    const QString svgPath = QDir(dir).filePath(QStringLiteral("keycard.svg"));
    QFile svg(svgPath);
    // Truncate discards any longer earlier file. A failed open, a write error or a failed flush
    // each report the path and return false.
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(AppIconSvg().toUtf8()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(svgPath));
        return false;
    }
    std::printf("draw_pictures: wrote the application icon to %s\n", qPrintable(dir));
    return true;
}

}  // namespace keycard
