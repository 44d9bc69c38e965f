/*
 * Turns raw mouse events into the element's click, double-click and drag-start signals, and paints
 * the "+N" mark over its picture. A left press arms pressed_ and records where it happened. A move
 * past the platform's drag distance disarms it and reports a drag; a release inside the element
 * while still armed reports a click. A double click disarms it, so the release after the second
 * press gives no click. Tool tips are swallowed while hintShown_ is off.
 */
#include "editor/widgets/icon_element.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace keycard {

IconElement::IconElement(QWidget* parent) : QLabel(parent) {
    // With scaled contents, any pixmap set is stretched to the fixed 64 x 64 square.
    setFixedSize(kSize, kSize);
    setScaledContents(true);
}

bool IconElement::event(QEvent* e) {
    // Returning true with the event ignored keeps QLabel from showing the tip while the tool tip
    // text itself stays set.
    if (e->type() == QEvent::ToolTip && !hintShown_) {
        e->ignore();
        return true;
    }
    return QLabel::event(e);
}

void IconElement::setHiddenCount(int count) {
    // An unchanged count skips the repaint.
    if (count == hiddenCount_) return;
    hiddenCount_ = count;
    update();
}

void IconElement::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressed_ = true;
        pressPosition_ = e->position().toPoint();
    }
    QLabel::mousePressEvent(e);
}

void IconElement::mouseMoveEvent(QMouseEvent* e) {
    QLabel::mouseMoveEvent(e);
    if (!pressed_ || !(e->buttons() & Qt::LeftButton)) return;
    // Distance is the Manhattan length: with a threshold of 10, moving 4 right and 5 down sums to
    // 9 and starts no drag yet.
    if ((e->position().toPoint() - pressPosition_).manhattanLength() < QApplication::startDragDistance()) return;
    // A drag is no click: the release after it must not select the button again.
    pressed_ = false;
    emit dragStarted(this);
}

void IconElement::contextMenuEvent(QContextMenuEvent* e) {
    emit contextMenuRequested(this, e->globalPos());
    e->accept();
}

void IconElement::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (hiddenCount_ <= 0) return;
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    const QString mark = QStringLiteral("+%1").arg(hiddenCount_);
    // The text's bounds are widened by 2 pixels on each side as padding for the dark backing.
    const QRect box = painter.fontMetrics().boundingRect(mark).adjusted(-2, 0, 2, 0);
    // Bottom left: the top right corner carries the key label.
    const QRect corner(1, height() - box.height() - 1, box.width(), box.height());
    painter.fillRect(corner, QColor(0, 0, 0, 160));
    painter.setPen(Qt::red);
    painter.drawText(corner, Qt::AlignCenter, mark);
}

void IconElement::mouseReleaseEvent(QMouseEvent* e) {
    // Judged before pressed_ is reset: a release outside the element, or one after a drag or
    // double click disarmed it, gives no click.
    const bool click = e->button() == Qt::LeftButton && pressed_ && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked(this);
}

void IconElement::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QLabel::mouseDoubleClickEvent(e);
    // Disarmed so the release that follows the second press doesn't also emit clicked.
    pressed_ = false;
    emit doubleClicked(this);
}

}  // namespace keycard
