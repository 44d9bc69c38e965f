#pragma once
// Dialogs that answer from a script: every question must be expected, in order, and every scripted
// answer used; anything else fails the test instead of waiting for a user who never comes.

#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogs.h"

namespace keycard::testing {

class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // The next message box shows exactly text (or, with prefixOnly, text followed by anything) with buttons,
    // and gets answer, which must be one of them.
    void expectMessage(const QString& text, Buttons buttons, Answer answer, bool prefixOnly = false);
    // The next dialog is the key file picker; answer nullopt cancels it.
    void expectOpenKeyFile(std::optional<QString> answer);
    // The next dialog is the start-up's picker of the game's folder; answer nullopt cancels it.
    void expectGameFolder(std::optional<QString> answer);
    // The next dialog is the save-as picker; answer nullopt cancels it.
    void expectSaveKeyFile(std::optional<QString> answer);
    void expectColor(std::optional<QColor> answer);
    void expectGridKeys(std::optional<QString> answer);
    // The next dialog is the grid question, its text starting with textStart; it gets answer, with 保留说明 set to
    // keepTips and the reset of the positions to resetPositions (each left as offered when nullopt).
    void expectGridQuestion(const QString& textStart, Answer answer, std::optional<bool> keepTips = std::nullopt,
                            std::optional<bool> resetPositions = std::nullopt);
    // The next dialog is the clash list; answer is the row double-clicked, nullopt closes it.
    void expectClashList(std::optional<int> answer);
    // The next dialog is a context menu; answer is the item chosen, nullopt closes it.
    void expectMenu(std::optional<int> answer);
    // The next dialog is the list of versions to restore; answer is the row chosen, nullopt cancels it.
    void expectRestorePoint(std::optional<int> answer);

    // Fails the test for every scripted answer not yet used, and forgets them.
    void verifyAllUsed();

    const QStringList& captions() const { return captions_; }     // of the message boxes shown, in order
    const std::vector<QUrl>& openedUrls() const { return urls_; }
    const QStringList& pickerStarts() const { return pickerStarts_; }
    // The choices the last grid question offered, before the scripted answer changed them.
    const GridChoices& offeredGridChoices() const { return offeredGridChoices_; }

    Answer message(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) override;
    // Scripted as a message box with an OK button.
    void inform(QWidget* owner, const QString& text, const QString& caption) override {
        message(owner, text, caption, Buttons::Ok);
    }
    std::optional<QString> openKeyFile(QWidget* owner, const QString& startDirectory) override;
    std::optional<QString> chooseGameFolder(QWidget* owner, const QString& startDirectory) override;
    std::optional<QString> saveKeyFile(QWidget* owner, const QString& startDirectory) override;
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override;
    void openUrl(const QUrl& url) override { urls_.push_back(url); }
    std::optional<QString> chooseGridKeys(QWidget* owner) override;
    Answer askGrid(QWidget* owner, const QString& text, const QString& caption, GridChoices& choices) override;
    std::optional<int> showClashList(QWidget* owner, const std::vector<ClashListRow>& rows,
                                     const QString& summary) override;
    std::optional<int> chooseFromMenu(QWidget* owner, const QStringList& items, const QPoint& at) override;
    // The items of the last context menu.
    const QStringList& menuItems() const { return menuItems_; }
    // What the last clash list showed.
    const std::vector<ClashListRow>& clashRows() const { return clashRows_; }
    const QString& clashSummary() const { return clashSummary_; }
    std::optional<int> chooseRestorePoint(QWidget* owner, const std::vector<RestoreRow>& rows,
                                          const QString& text) override;
    // What the last list of versions showed.
    const std::vector<RestoreRow>& restoreRows() const { return restoreRows_; }
    const QString& restoreText() const { return restoreText_; }

private:
    enum class Kind {
        Message, OpenKeyFile, Color, GridKeys, ClashList, SaveKeyFile, GameFolder, RestorePoint, GridQuestion, Menu
    };
    struct Step {
        Kind kind;
        QString text = {};
        bool prefixOnly = false;
        Buttons buttons = Buttons::Ok;
        Answer answer = Answer::Ok;
        std::optional<QString> file = {};
        std::optional<QColor> color = {};
        std::optional<int> row = {};
        std::optional<bool> keepTips = {};
        std::optional<bool> resetPositions = {};
    };

    // The next step when it is of kind; otherwise fails the test and gives nothing.
    std::unique_ptr<Step> take(Kind kind, const QString& what);

    std::deque<Step> script_;
    QStringList captions_;
    std::vector<QUrl> urls_;
    QStringList pickerStarts_;
    std::vector<ClashListRow> clashRows_;
    QString clashSummary_;
    QStringList menuItems_;
    std::vector<RestoreRow> restoreRows_;
    QString restoreText_;
    GridChoices offeredGridChoices_;
};

}  // namespace keycard::testing
