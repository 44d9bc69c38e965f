// The game's own button pictures on the card, in the column's heading and in the clash list, from the archives of
// a small game the tests write; and the view menu's switch back to our drawings.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>

#include "app/main_window.h"
#include "app/window_fixture.h"
#include "catalog/command_catalog.h"
#include "catalog/icon_pictures.h"
#include "editor/widgets/icon_element.h"
#include "editor/widgets/image_convert.h"
#include "editor/widgets/unit_tree_view.h"
#include "settings/own_settings.h"
#include "support/game_archive.h"

namespace keycard {
namespace {

using testing::Colour;

constexpr int kPriest = 35;  // Move, Stop, Hold, Attack, Patrol; Heal in slot 8
constexpr int kMoveSlot = 0, kStopSlot = 1, kHoldSlot = 2, kAttackSlot = 3, kPatrolSlot = 4, kHealSlot = 8;
constexpr Colour kPatchedMoveColour{230, 200, 20};

struct Window : testing::GameWindow {
    using GameWindow::GameWindow;

    IconElement* slot(int s) const {
        for (IconElement* element : form->findChildren<IconElement*>()) {
            if (element->tag() == s) return element;
        }
        ADD_FAILURE() << "no element for slot " << s;
        return nullptr;
    }
    QImage picture(int s) const { return slot(s)->pixmap().toImage(); }
    QImage heading() const { return find<QLabel>("Image14")->pixmap().toImage(); }
    void showPriest() const { ASSERT_TRUE(tree()->selectNode(kPriest)); }
    // The about box, which must name where the pictures come from.
    void expectAbout(const QString& pictures) {
        const QString text = QStringLiteral("keycard 1.0.0\n魔兽争霸III自定义热键编辑器\n许可证：MIT\n\n"
                                            "热键文件：%1\n设置文件：%2\n按钮图标：%3");
        dialogs.expectMessage(
            text.arg(QString::fromStdString(form->keyFilePath()), QString::fromStdString(dir.File("user.reg")), pictures),
            Buttons::Ok, Answer::Ok);
        trigger("actAbout");
    }
    void expectGamesPicturesInAbout(const std::string& folder) {
        expectAbout(QStringLiteral("取自玩家安装的游戏（%1 中的 MPQ 档案）").arg(QString::fromStdString(folder)));
    }
};

const QString kOurDrawings = QStringLiteral("keycard 自带的图画");

// Our own drawing of the command, as the card converts it.
QImage Drawing(const char* section) {
    static const IconTable drawings;
    return ToPixmap(*drawings.picture(*FindCommandBySection(section))).toImage();
}

// The colour at (x, y), within the few steps a JPEG's rounding takes.
::testing::AssertionResult HasColour(const QImage& image, Colour colour, int x = 20, int y = 20) {
    if (image.isNull()) return ::testing::AssertionFailure() << "no picture";
    const QColor pixel = image.pixelColor(x, y);
    if (std::abs(pixel.red() - colour.r) > 4 || std::abs(pixel.green() - colour.g) > 4 || std::abs(pixel.blue() - colour.b) > 4) {
        return ::testing::AssertionFailure() << "colour " << pixel.red() << "," << pixel.green() << "," << pixel.blue();
    }
    return ::testing::AssertionSuccess();
}

// The small game, and a patch archive over it with another picture for Move.
void WriteGameWithPatch(const std::filesystem::path& folder) {
    testing::WriteSmallGame(folder.string());
    testing::WriteMpq((folder / "War3Patch.mpq").string(),
                      {{"ReplaceableTextures\\CommandButtons\\BTNMove.blp", testing::JpegBlp(64, kPatchedMoveColour)}});
}

TEST(GamePicturesTest, TheCardShowsTheGamesPicturesInTheirSlotsAndOursWhereTheGameHasNone) {
    Window window;
    // Written after the start: nothing of the game is read before a card needs a picture.
    WriteGameWithPatch(window.dir.path());
    window.showPriest();

    EXPECT_TRUE(HasColour(window.picture(kMoveSlot), kPatchedMoveColour));  // the patch wins
    EXPECT_TRUE(HasColour(window.picture(kAttackSlot), testing::kAttackColour, 10, 20));
    EXPECT_TRUE(HasColour(window.picture(kAttackSlot), {0, 0, 0}, 50, 20));  // its transparent half
    EXPECT_TRUE(HasColour(window.picture(kHealSlot), testing::kHealColour));
    EXPECT_EQ(window.picture(kHealSlot).size(), QSize(64, 64));
    EXPECT_EQ(window.picture(kStopSlot), Drawing("CmdStop"));        // its picture is missing
    EXPECT_EQ(window.picture(kHoldSlot), Drawing("CmdHoldPos"));     // its picture is broken
    EXPECT_EQ(window.picture(kPatrolSlot), Drawing("CmdPatrol"));    // the game's files don't name it

    window.form->PanelClick(window.slot(kHealSlot));
    EXPECT_TRUE(HasColour(window.heading(), testing::kHealColour));
    window.expectGamesPicturesInAbout(window.dir.path().string());
}

TEST(GamePicturesTest, TheClashListShowsTheGamesPictures) {
    Window window("[Ahea]\r\nHotkey=M\r\n");  // Heal takes Move's key
    testing::WriteSmallGame(window.dir.path().string());
    window.dialogs.expectClashList(std::nullopt);
    window.trigger("actAllClashes");
    bool shown = false;
    for (const ClashListRow& row : window.dialogs.clashRows()) {
        if (!row.card.contains(QStringLiteral("牧师"))) continue;
        shown = true;
        const QImage higher = row.higherPicture.toImage();
        const QImage lower = row.lowerPicture.toImage();
        EXPECT_TRUE(HasColour(higher, testing::kMoveColour) || HasColour(lower, testing::kMoveColour));
        EXPECT_TRUE(HasColour(higher, testing::kHealColour) || HasColour(lower, testing::kHealColour));
    }
    EXPECT_TRUE(shown);
}

TEST(GamePicturesTest, TheViewSwitchGoesBackToOurDrawingsAndIsRemembered) {
    Window window;
    testing::WriteSmallGame(window.dir.path().string());
    auto* action = window.find<QAction>("actGamePictures");
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(action->isChecked());
    window.showPriest();
    window.form->PanelClick(window.slot(kMoveSlot));
    ASSERT_TRUE(HasColour(window.heading(), testing::kMoveColour));

    action->trigger();
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(window.picture(kMoveSlot), Drawing("CmdMove"));
    EXPECT_EQ(window.picture(kHealSlot), Drawing("Ahea"));
    EXPECT_EQ(window.heading(), Drawing("CmdMove"));
    EXPECT_FALSE(ReadGamePicturesSwitch(window.dir.File("config/keycard/user.reg")));
    window.expectAbout(kOurDrawings);

    {
        // The next start keeps the choice.
        testing::ScriptedDialogs dialogs;
        TForm1 again(dialogs, HiveLocation{window.dir.File("user.reg"), std::nullopt});
        EXPECT_FALSE(again.findChild<QAction*>(QStringLiteral("actGamePictures"))->isChecked());
    }

    action->trigger();
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(HasColour(window.picture(kMoveSlot), testing::kMoveColour));
    EXPECT_TRUE(HasColour(window.heading(), testing::kMoveColour));
    EXPECT_TRUE(ReadGamePicturesSwitch(window.dir.File("config/keycard/user.reg")));
}

TEST(GamePicturesTest, WithoutArchivesTheCardShowsOurDrawingsAsBefore) {
    Window window;
    window.dir.Write("War3.mpq", "what a newer game keeps is no MPQ archive");
    window.showPriest();
    for (const auto& [slot, section] : {std::pair{kMoveSlot, "CmdMove"}, {kStopSlot, "CmdStop"}, {kAttackSlot, "CmdAttack"},
                                        {kHealSlot, "Ahea"}}) {
        EXPECT_EQ(window.picture(slot), Drawing(section)) << section;
    }
    window.expectAbout(kOurDrawings);
}

TEST(GamePicturesTest, AKeyFileOpenedInAGameFolderTakesThatGamesPictures) {
    testing::TempDir game;
    testing::WriteSmallGame(game.path().string());
    Window window({}, game.File("customkeys.txt"));
    window.showPriest();
    EXPECT_TRUE(HasColour(window.picture(kMoveSlot), testing::kMoveColour));
    window.expectGamesPicturesInAbout(game.path().string());

    // A key file elsewhere: the settings' folder, which holds no archive, gives our drawings.
    testing::TempDir elsewhere;
    window.dialogs.expectOpenKeyFile(QString::fromStdString(elsewhere.Write("customkeys.txt", "")));
    window.trigger("actOpen");
    window.showPriest();
    EXPECT_EQ(window.picture(kMoveSlot), Drawing("CmdMove"));
}

}  // namespace
}  // namespace keycard
