/*
 * Paints its colour in a square with a black outline and corners rounded to a quarter of its
 * width, and reports every mouse release together with the button.
 */
#include "app/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace keycard {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {}

void ColorSwatch::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color_);
    const qreal corner = width() / 4.0;
    // The half-pixel inset keeps the antialiased one-pixel outline inside the widget rather than
    // cut off at its edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    emit mouseReleased(e->button());
}

}  // namespace keycard
