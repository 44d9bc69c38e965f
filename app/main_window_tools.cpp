// The menu bar's whole-catalog tools (grid layouts, the clash list), the view's picture switch and the about box.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/about.h"
#include "app/card_marks.h"
#include "app/command_card_view.h"
#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/key_file_path.h"
#include "app/ui_language.h"
#include "app/main_window.h"
#include "app/table_undo.h"
#include "catalog/command_catalog.h"
#include "check/catalog_clashes.h"
#include "editor/widgets/unit_tree_view.h"
#include "settings/own_settings.h"

namespace keycard {

namespace {

QString GridCaption() { return TForm1::tr("网格热键"); }

}  // namespace

void TForm1::GridPresetClick(const QString& layout) {
    std::string problem;
    if (const std::optional<GridKeys> keys = ParseGridLayout(layout.toStdString(), problem)) ApplyGrid(*keys);
}

void TForm1::GridCustomClick() {
    if (!table) return;
    const std::optional<QString> chosen = dialogs_.chooseGridKeys(this);
    if (!chosen) return;
    std::string problem;
    const std::optional<GridKeys> keys = ParseGridLayout(chosen->toStdString(), problem);
    if (!keys) {
        dialogs_.message(this, QString::fromStdString(problem), GridCaption(), Buttons::Ok);
        return;
    }
    ApplyGrid(*keys);
}

void TForm1::ApplyGrid(const GridKeys& keys) {
    if (!table) return;
    CommitCommand();
    // Tried on copies first, so the question can say what the grid would change either way.
    HotkeyTable laidOut = *table;
    GridChoices choices{.keepTips = !AutoTips()};
    const int changed = ApplyGridLayout(laidOut, keys, {.keepTips = choices.keepTips}, column_.encoding());
    HotkeyTable laidOutReset = *table;
    const int changedReset =
        ApplyGridLayout(laidOutReset, keys, {.keepTips = choices.keepTips, .resetPositions = true}, column_.encoding());
    if (changed == 0 && changedReset == 0) {
        dialogs_.inform(this, tr("所有按钮的热键已经是这个网格的布局。"), GridCaption());
        return;
    }
    QString question = tr("网格热键将改变 %1 个按钮的热键和说明，是否继续？").arg(changed);
    if (changedReset != changed) question += tr("\n先把所有按钮放回默认位置时改变 %1 个。").arg(changedReset);
    if (dialogs_.askGrid(this, question, GridCaption(), choices) != Answer::Yes) return;
    // Laid out again as the user left the choices.
    laidOut = *table;
    ApplyGridLayout(laidOut, keys, {.keepTips = choices.keepTips, .resetPositions = choices.resetPositions},
                    column_.encoding());
    undo_->Record(GridCaption(), DiffTables(*table, laidOut));
    *table = std::move(laidOut);
    btSave->setEnabled(true);
    RefreshShownCard();
}

void TForm1::AllClashesClick() {
    if (!table) return;
    CommitCommand();
    const std::vector<CardClash> clashes = FindAllClashes(*table);
    // The card's own conversions, kept for when those cards are shown.
    auto picture = [this](int command) {
        const int owner = IconOwner(command);
        return IsCommandNumber(owner) ? card_->PictureOf(owner) : QPixmap();
    };
    std::vector<ClashListRow> rows;
    for (const CardClash& clash : clashes) {
        rows.push_back({QString::fromStdString(DescribeCard(clash, CurrentLanguage())), picture(clash.higher),
                        QString::fromStdString(DescribeButton(clash, true, *table, CurrentLanguage())), picture(clash.lower),
                        QString::fromStdString(DescribeButton(clash, false, *table, CurrentLanguage()))});
    }
    const QString summary =
        clashes.empty() ? tr("没有发现冲突") : QString::fromStdString(SummarizeClashes(clashes, CurrentLanguage()));
    const std::optional<int> chosen = dialogs_.showClashList(this, rows, summary);
    if (!chosen || *chosen < 0 || static_cast<std::size_t>(*chosen) >= clashes.size()) return;
    const CardClash& clash = clashes[static_cast<std::size_t>(*chosen)];
    // Through the tree's guard, as a click in the tree would go. A card this order doesn't list (the by-type tree
    // leaves some out) is reached through the by-name order, which lists every card, once the guard let go.
    if (tvBuilding->firstItemOf(clash.node) == nullptr) {
        bool allowChange = true;
        tvBuildingChanging(nullptr, allowChange);
        if (!allowChange) return;
        radAlpha->click();
    }
    if (!tvBuilding->selectNode(clash.node) || shownNode != clash.node) return;
    CommitCommand();
    if (clash.learn) ShowLearnCard(true);
    ShowCommandOnCard(clash.higher);
    marks_->MarkClash(clash.higher, clash.lower);
}

void TForm1::GamePicturesClick(bool on) {
    CommitCommand();
    // The choice holds for this run even when it can't be kept for the next.
    std::string failure;
    if (!WriteGamePicturesSwitch(ownHive_, on, &failure)) {
        dialogs_.message(this, tr("无法保存设置：%1\n%2").arg(QString::fromStdString(ownHive_), CoreText(failure)), tr("错误"),
                         Buttons::Ok);
    }
    pictures_.UseGamePictures(on);
    card_->ForgetPictures();
    RefreshShownCard();
}

void TForm1::AboutClick() {
    // The file as this machine names it; a path no file stands at yet as the settings give it.
    const std::optional<std::string> located = LocateKeyFile(KeyFilePath, hive_.prefixDir);
    const std::string keyFile = located ? *located : KeyFilePath;
    const std::string pictureFolder = pictures_.PictureFolder();
    const QString pictures = pictureFolder.empty()
                                 ? tr("keycard 自带的图画")
                                 : tr("取自玩家安装的游戏（%1 中的 MPQ 档案）").arg(QString::fromStdString(pictureFolder));
    const QString text = tr("%1 %2\n魔兽争霸III自定义热键编辑器\n许可证：%3\n\n热键文件：%4\n设置文件：%5\n按钮图标：%6")
                             .arg(QString::fromUtf8(about::kProgramName), QStringLiteral(KEYCARD_VERSION),
                                  QString::fromUtf8(about::kLicence),
                                  keyFile.empty() ? tr("（未指定）") : QString::fromStdString(keyFile),
                                  QString::fromStdString(hive_.path), pictures);
    dialogs_.inform(this, text, tr("关于 keycard"));
}

}  // namespace keycard
