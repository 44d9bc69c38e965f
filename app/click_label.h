#pragma once
// A label or picture that reports a click of the left mouse button released over it.

#include <QLabel>

namespace keycard {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace keycard
