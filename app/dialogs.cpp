/*
 * Carries out the window's dialogs with Qt: message boxes, file and folder choosers, the color
 * picker, a popup menu and the program's own dialogs. Most methods build their dialog on the stack
 * with owner as parent and run it modally with exec. They turn the result into an Answer, or into
 * an optional where nullopt stands for a rejected dialog or no choice. Message boxes get their
 * button texts from the context keycard::QtDialogs, so the buttons follow the window's language.
 */
#include "app/dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

#include "editor/widgets/clash_list_dialog.h"
#include "editor/widgets/game_folder_dialog.h"
#include "editor/widgets/grid_keys_dialog.h"
#include "editor/widgets/grid_question_dialog.h"
#include "editor/widgets/restore_point_dialog.h"

namespace keycard {

namespace {

// The trailing Ok is reached only for a value outside the three listed choices.
QMessageBox::StandardButtons StandardButtonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok: return QMessageBox::Ok;
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Maps the button that exec returned to an Answer. Any other value falls back according to the
// buttons shown: Ok for Ok alone, No for Yes/No, and Cancel for Yes/No/Cancel.
Answer AnswerOf(int button, Buttons buttons) {
    switch (button) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: break;
    }
    switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;
        case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

// The window's language, whether or not Qt's own translation is installed.
void NameButtons(QMessageBox& box) {
    static const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } names[] = {{QMessageBox::Ok, QT_TRANSLATE_NOOP("keycard::QtDialogs", "确定")},
                 {QMessageBox::Yes, QT_TRANSLATE_NOOP("keycard::QtDialogs", "是")},
                 {QMessageBox::No, QT_TRANSLATE_NOOP("keycard::QtDialogs", "否")},
                 {QMessageBox::Cancel, QT_TRANSLATE_NOOP("keycard::QtDialogs", "取消")}};
    // Only buttons the box actually has are renamed, since button returns null for the rest. The
    // texts are marked for lupdate and translated each time a box is built.
    for (const auto& name : names) {
        if (QAbstractButton* button = box.button(name.button)) button->setText(QCoreApplication::translate("keycard::QtDialogs", name.text));
    }
}

}  // namespace

Answer QtDialogs::message(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) {
    QMessageBox box(QMessageBox::Warning, caption, text, StandardButtonsOf(buttons), owner);
    NameButtons(box);
    // Escape answers No in a Yes/No box; other boxes keep QMessageBox's own choice.
    if (buttons == Buttons::YesNo) box.setEscapeButton(QMessageBox::No);
    return AnswerOf(box.exec(), buttons);
}

void QtDialogs::inform(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
    NameButtons(box);
    box.exec();
}

std::optional<QString> QtDialogs::openKeyFile(QWidget* owner, const QString& startDirectory) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(startDirectory);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Pre-fills the file name with kKeyFilePreset, so the user can accept it where it exists.
    dialog.selectFile(QString::fromUtf8(kKeyFilePreset));
    // A rejected dialog or an empty selection yields nullopt; otherwise the first selected file is
    // returned, and ExistingFile allows only one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::chooseGameFolder(QWidget* owner, const QString& startDirectory) {
    GameFolderDialog dialog(owner, startDirectory, QString::fromUtf8(kKeyFilePreset));
    // An accepted dialog with an empty choice also counts as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return std::nullopt;
    return dialog.chosen();
}

std::optional<QString> QtDialogs::saveKeyFile(QWidget* owner, const QString& startDirectory) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window asks before replacing, through Dialogs, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(startDirectory);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilter(QCoreApplication::translate("keycard::QtDialogs", "文本文件 (*.txt);;所有文件 (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* owner, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, owner);
    // QColorDialog gives an invalid color when cancelled, and that becomes nullopt.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

void QtDialogs::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

std::optional<QString> QtDialogs::chooseGridKeys(QWidget* owner) {
    GridKeysDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.keys();
}

// choices is in-out: it seeds the dialog's two options and afterwards receives their final state
// whether or not the user accepted. Acceptance maps to Yes and anything else to No.
Answer QtDialogs::askGrid(QWidget* owner, const QString& text, const QString& caption, GridChoices& choices) {
    GridQuestionDialog dialog(owner, text, choices.keepTips, choices.resetPositions);
    dialog.setWindowTitle(caption);
    const Answer answer = dialog.exec() == QDialog::Accepted ? Answer::Yes : Answer::No;
    choices = {.keepTips = dialog.keepTips(), .resetPositions = dialog.resetPositions()};
    return answer;
}

std::optional<int> QtDialogs::showClashList(QWidget* owner, const std::vector<ClashListRow>& rows, const QString& summary) {
    ClashListDialog dialog(owner);
    for (const ClashListRow& row : rows) dialog.addRow(row.card, row.higherPicture, row.higher, row.lowerPicture, row.lower);
    dialog.setSummary(summary);
    // A rejected dialog gives nullopt; an accepted one passes chosenRow through unchanged.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenRow();
}

std::optional<int> QtDialogs::chooseFromMenu(QWidget* owner, const QStringList& items, const QPoint& at) {
    QMenu menu(owner);
    std::vector<QAction*> actions;
    // Empty strings become separators but still take a slot in actions, so the index returned
    // matches the position in items. For {"A", "", "B"}, picking B gives 2.
    for (const QString& item : items) actions.push_back(item.isEmpty() ? menu.addSeparator() : menu.addAction(item));
    QAction* chosen = menu.exec(at);
    const auto found = std::find(actions.begin(), actions.end(), chosen);
    // A menu closed without a choice returns null from exec, which gives nullopt.
    if (chosen == nullptr || found == actions.end()) return std::nullopt;
    return static_cast<int>(found - actions.begin());
}

std::optional<int> QtDialogs::chooseRestorePoint(QWidget* owner, const std::vector<RestoreRow>& rows,
                                                 const QString& text) {
    RestorePointDialog dialog(owner);
    dialog.setText(text);
    for (const RestoreRow& row : rows) dialog.addRow(row.version, row.time, row.size, row.differing);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenRow();
}

}  // namespace keycard
