#pragma once
// A rounded square filled with one colour, reporting the release of any mouse button over it.

#include <QColor>
#include <QWidget>

namespace keycard {

class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor color_ = Qt::white;
};

}  // namespace keycard
