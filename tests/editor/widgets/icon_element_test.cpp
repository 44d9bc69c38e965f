/*
 * Checks IconElement's mouse signals and hint tooltip, and the ToPixmap conversion from the
 * program's Image to a Qt pixmap. Mouse events go straight to the widget through SendMouse; each
 * gesture runs on a new element tagged 7, and connected lambdas record the tag every signal
 * reports, so both the count and the sender are checked.
 */
#include "editor/widgets/icon_element.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <functional>

#include "editor/widgets/image_convert.h"

namespace keycard {
namespace {

// Builds the button state Qt expects: on a press or double-click the button counts as held, on a
// release no button is. The default point 32,32 is one the tests treat as inside the element.
void SendMouse(IconElement& element, QEvent::Type type, Qt::MouseButton button, QPoint at = {32, 32}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), element.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&element, &event);
}

TEST(IconElementTest, ReportsClicksAndDoubleClicksWithItself) {
    using Gesture = std::function<void(IconElement&)>;
    const struct {
        const char* name;
        Gesture gesture;
        int clicks;
        int doubleClicks;
    } cases[] = {
        {"left click", [](IconElement& e) {
             SendMouse(e, QEvent::MouseButtonPress, Qt::LeftButton);
             SendMouse(e, QEvent::MouseButtonRelease, Qt::LeftButton);
         }, 1, 0},
        {"right click", [](IconElement& e) {
             SendMouse(e, QEvent::MouseButtonPress, Qt::RightButton);
             SendMouse(e, QEvent::MouseButtonRelease, Qt::RightButton);
         }, 0, 0},
        {"released outside", [](IconElement& e) {
             SendMouse(e, QEvent::MouseButtonPress, Qt::LeftButton);
             // Released at x 80, outside the element, so the press ends with no click.
             SendMouse(e, QEvent::MouseButtonRelease, Qt::LeftButton, {80, 32});
         }, 0, 0},
        // The first click of a double click counts as a click, the second only as the double click.
        {"double click", [](IconElement& e) {
             SendMouse(e, QEvent::MouseButtonPress, Qt::LeftButton);
             SendMouse(e, QEvent::MouseButtonRelease, Qt::LeftButton);
             // Qt sends a DblClick event in place of the second press, so this is the sequence a
             // real double click produces.
             SendMouse(e, QEvent::MouseButtonDblClick, Qt::LeftButton);
             SendMouse(e, QEvent::MouseButtonRelease, Qt::LeftButton);
         }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IconElement element;
        element.setTag(7);
        std::vector<int> clickedTags;
        std::vector<int> doubleClickedTags;
        QObject::connect(&element, &IconElement::clicked, [&](IconElement* e) { clickedTags.push_back(e->tag()); });
        QObject::connect(&element, &IconElement::doubleClicked, [&](IconElement* e) { doubleClickedTags.push_back(e->tag()); });
        c.gesture(element);
        // A vector of c.clicks copies of 7: one click gives {7}, none gives an empty vector.
        EXPECT_EQ(clickedTags, std::vector<int>(c.clicks, 7));
        EXPECT_EQ(doubleClickedTags, std::vector<int>(c.doubleClicks, 7));
    }
}

TEST(IconElementTest, ShowsItsHintOnlyWhileHintDisplayIsOn) {
    IconElement element;
    element.setHint(QStringLiteral("移动--双击进入"));
    element.show();
    // Runs with the hint off, then on; hideText first keeps a tooltip from the earlier pass from
    // counting.
    for (bool shown : {false, true}) {
        QToolTip::hideText();
        element.setHintShown(shown);
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), element.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&element, &help);
        EXPECT_EQ(QToolTip::isVisible(), shown);
    }
    QToolTip::hideText();
}

TEST(ImageConvertTest, KeepsEveryPixelOrRefusesAMismatchedImage) {
    // Three bytes per pixel in red, green, blue order: two pixels by one row need six, here pure
    // red then pure blue.
    const Image image{2, 1, {255, 0, 0, 0, 0, 255}};
    const QImage converted = ToPixmap(image).toImage();
    ASSERT_EQ(converted.size(), QSize(2, 1));
    EXPECT_EQ(converted.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(converted.pixelColor(1, 0), QColor(0, 0, 255));

    // A 2 by 2 image needs 12 bytes but has 3, so no pixmap is made; an empty Image gives none
    // either.
    EXPECT_TRUE(ToPixmap(Image{2, 2, {1, 2, 3}}).isNull());
    EXPECT_TRUE(ToPixmap(Image{}).isNull());
}

}  // namespace
}  // namespace keycard
