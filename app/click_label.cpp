/*
 * Emits clicked when the left button is released inside the label's rectangle.
 */
#include "app/click_label.h"

#include <QMouseEvent>

namespace keycard {

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

}  // namespace keycard
