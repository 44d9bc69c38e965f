#pragma once
// A measuring aid: ends the event loop once a window has painted for the first time, so that a start-up can be
// timed from exec to the first picture on screen (bench/startup.py).

class QWidget;

namespace keycard {

// Quits the application after the first paint event of window has been handled.
void QuitAfterFirstPaint(QWidget& window);

}  // namespace keycard
