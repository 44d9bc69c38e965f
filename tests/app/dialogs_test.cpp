#include "app/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace keycard {
namespace {

// The box names its buttons in the window's language, and the one clicked is the answer.
TEST(QtDialogsTest, MessageButtonsAreChineseAndGiveTheClickedAnswer) {
    const struct {
        Buttons buttons;
        QStringList texts;
        const char* clicked;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, {"确定"}, "确定", Answer::Ok},
        {Buttons::YesNo, {"是", "否"}, "否", Answer::No},
        {Buttons::YesNoCancel, {"是", "否", "取消"}, "是", Answer::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                shown.push_back(button->text());
                if (button->text() == QString::fromUtf8(c.clicked)) button->click();
            }
            if (box->isVisible()) box->reject();  // no such button: end the box rather than wait
        });
        QtDialogs dialogs;
        EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("text"), QStringLiteral("caption"), c.buttons), c.answer);
        shown.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace keycard
