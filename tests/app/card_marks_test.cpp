// The marks over the command card: the selected button's frame, the hot keys in the corners, a clash's two buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "app/card_marks.h"
#include "app/main_window.h"
#include "app/window_fixture.h"
#include "editor/widgets/hotkey_field.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard {
namespace {

constexpr int kArchmage = 44;

struct Window : testing::GameWindow {
    using GameWindow::GameWindow;

    CardMarks* marks() const { return find<CardMarks>("CardMarks"); }
    void click(int slot) const { form->PanelClick(find<IconElement>(qPrintable(QStringLiteral("CardSlot%1").arg(slot)))); }
    // The colour drawn over the top right corner of a slot's picture.
    QRgb corner(int slot) const {
        const QRect icon = find<IconElement>(qPrintable(QStringLiteral("CardSlot%1").arg(slot)))->geometry();
        QImage layer(marks()->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        marks()->render(&layer, QPoint(), QRegion(), QWidget::DrawChildren);  // the layer alone, without a background
        return layer.pixel(icon.right() - 1, icon.top() + 1);
    }
};

// Each shown button carries its hot key as the column's first field would show it; the view menu hides them all.
TEST(CardMarksTest, HotKeysInTheCornersOnAndOff) {
    Window window("[AHbz]\r\nHotkey=v,v,v\r\n");
    EXPECT_EQ(window.marks()->KeyLabel(8), "");  // no card yet
    ASSERT_TRUE(window.tree()->selectNode(kArchmage));
    EXPECT_EQ(window.marks()->KeyLabel(0), "M");  // Move
    EXPECT_EQ(window.marks()->KeyLabel(8), "V");  // Blizzard, from the key file
    EXPECT_EQ(window.marks()->KeyLabel(5), "");   // an empty slot
    const QRgb labelled = window.corner(8);
    EXPECT_NE(qAlpha(labelled), 0);

    auto* keys = window.find<QAction>("actShowKeys");
    EXPECT_TRUE(keys->isChecked());
    keys->trigger();
    EXPECT_EQ(window.marks()->KeyLabel(8), "");
    EXPECT_EQ(qAlpha(window.corner(8)), 0);
    keys->trigger();

    // A committed key shows at once.
    window.click(8);
    window.find<HotkeyField>("etHotKey")->setKey('Q');
    window.click(0);
    EXPECT_EQ(window.marks()->KeyLabel(8), "Q");
}

TEST(CardMarksTest, TheSelectedButtonIsFramed) {
    Window window;
    ASSERT_TRUE(window.tree()->selectNode(kArchmage));
    for (int slot = 0; slot < kCardSlots; ++slot) EXPECT_FALSE(window.marks()->Selected(slot));
    window.click(8);
    EXPECT_TRUE(window.marks()->Selected(8));
    EXPECT_FALSE(window.marks()->Selected(0));
    window.click(0);
    EXPECT_TRUE(window.marks()->Selected(0));
    EXPECT_FALSE(window.marks()->Selected(8));
    ASSERT_TRUE(window.tree()->selectNode(kArchmage - 1));  // another card: nothing selected
    for (int slot = 0; slot < kCardSlots; ++slot) EXPECT_FALSE(window.marks()->Selected(slot));
}

// A jump from the clash list marks both buttons until another button is chosen.
TEST(CardMarksTest, AClashFromTheListIsMarkedUntilAnotherButtonIsChosen) {
    Window window;
    window.dialogs.expectClashList(0);  // the Entangled Gold Mine's Unload All and Load
    window.trigger("actAllClashes");
    int marked = 0;
    for (int slot = 0; slot < kCardSlots; ++slot) marked += window.marks()->Clashing(slot);
    EXPECT_EQ(marked, 2);
    int selected = -1;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (window.marks()->Selected(slot)) selected = slot;
    }
    ASSERT_NE(selected, -1);
    EXPECT_TRUE(window.marks()->Clashing(selected));

    window.click(0);
    for (int slot = 0; slot < kCardSlots; ++slot) EXPECT_FALSE(window.marks()->Clashing(slot));
}

}  // namespace
}  // namespace keycard
