#include "editor/widgets/icon_element.h"

#include <QEvent>
#include <QMouseEvent>

namespace keycard {

IconElement::IconElement(QWidget* parent) : QLabel(parent) {
    setFixedSize(kSize, kSize);
    setScaledContents(true);
}

bool IconElement::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && !hintShown_) {
        e->ignore();
        return true;
    }
    return QLabel::event(e);
}

void IconElement::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(e);
}

void IconElement::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = e->button() == Qt::LeftButton && pressed_ && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked(this);
}

void IconElement::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QLabel::mouseDoubleClickEvent(e);
    pressed_ = false;
    emit doubleClicked(this);
}

}  // namespace keycard
