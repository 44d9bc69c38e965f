// The yardstick of bench/startup.py: a bare Qt window the size of keycard's, which quits once it has painted.

#include <QApplication>
#include <QWidget>

#include "app/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(580, 534 + 23);  // keycard's client area and its menu bar
    keycard::QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
