// The yardstick of bench/startup.py: a bare Qt window the size of keycard's, which quits once it has painted.
// Given captions, it paints them in the face and size of keycard's window: the cost of the glyphs themselves.

#include <QApplication>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include "app/first_paint.h"

namespace {

class CaptionWindow : public QWidget {
public:
    explicit CaptionWindow(QStringList captions) : captions_(std::move(captions)) {
        QFont face;
        face.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
        face.setPixelSize(12);
        setFont(face);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        int y = 16;
        for (const QString& caption : captions_) {
            painter.drawText(8, y, caption);
            y += 16;
        }
    }

private:
    QStringList captions_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CaptionWindow window(app.arguments().mid(1));
    window.setFixedSize(580, 534 + 23);  // keycard's client area and its menu bar
    keycard::QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
