/*
 * Implements the scripted dialogs declared in scripted_dialogs.h. Each expect call queues a Step
 * at the back of the script. Each dialog override first records what it was shown (captions,
 * picker start folders, clash rows, menu items, versions), then asks take for the front step of
 * its own kind. A step of another kind, or an empty script, makes a non-fatal failure and a
 * refusing answer such as No, Cancel or nullopt. Answers must therefore be scripted before the
 * action that raises them, in the order the dialogs appear. The destructor reports any step that
 * was never used.
 */
#include "app/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace keycard::testing {

namespace {

// Indexed by the numeric value of Kind, so these names must keep the order of that enum.
const char* KindName(int kind) {
    static const char* const names[] = {"message box",        "key file picker",  "colour dialog",
                                        "grid keys dialog",   "clash list",       "save-as picker",
                                        "game folder picker", "list of versions", "grid question",
                                        "context menu"};
    return names[kind];
}

// Whether answer is one of the buttons that buttons offers; any other Buttons value offers
// nothing.
bool Offers(Buttons buttons, Answer answer) {
    switch (buttons) {
        case Buttons::Ok: return answer == Answer::Ok;
        case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
        case Buttons::YesNoCancel: return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    }
    return false;
}

}  // namespace

// Leftover steps fail the test when the dialogs go away, even if the test never calls
// verifyAllUsed.
ScriptedDialogs::~ScriptedDialogs() { verifyAllUsed(); }

void ScriptedDialogs::expectMessage(const QString& text, Buttons buttons, Answer answer, bool prefixOnly) {
    // A mismatch is reported here, but the step is still queued, so the box it describes must
    // still come.
    EXPECT_TRUE(Offers(buttons, answer)) << "the scripted answer is no button of the box: " << text.toStdString();
    script_.push_back(
        {.kind = Kind::Message, .text = text, .prefixOnly = prefixOnly, .buttons = buttons, .answer = answer});
}

void ScriptedDialogs::expectOpenKeyFile(std::optional<QString> answer) {
    script_.push_back({.kind = Kind::OpenKeyFile, .file = std::move(answer)});
}

void ScriptedDialogs::expectGameFolder(std::optional<QString> answer) {
    script_.push_back({.kind = Kind::GameFolder, .file = std::move(answer)});
}

void ScriptedDialogs::expectRestorePoint(std::optional<int> answer) {
    script_.push_back({.kind = Kind::RestorePoint, .row = answer});
}

void ScriptedDialogs::expectSaveKeyFile(std::optional<QString> answer) {
    script_.push_back({.kind = Kind::SaveKeyFile, .file = std::move(answer)});
}

void ScriptedDialogs::expectColor(std::optional<QColor> answer) {
    script_.push_back({.kind = Kind::Color, .color = answer});
}

void ScriptedDialogs::expectGridKeys(std::optional<QString> answer) {
    script_.push_back({.kind = Kind::GridKeys, .file = std::move(answer)});
}

void ScriptedDialogs::expectGridQuestion(const QString& textStart, Answer answer, std::optional<bool> keepTips,
                                         std::optional<bool> resetPositions) {
    // The grid question always has Yes and No, so only those can be scripted.
    EXPECT_TRUE(Offers(Buttons::YesNo, answer)) << "the grid question has Yes and No: " << textStart.toStdString();
    script_.push_back({.kind = Kind::GridQuestion,
                       .text = textStart,
                       .answer = answer,
                       .keepTips = keepTips,
                       .resetPositions = resetPositions});
}

void ScriptedDialogs::expectClashList(std::optional<int> answer) {
    script_.push_back({.kind = Kind::ClashList, .row = answer});
}

void ScriptedDialogs::expectMenu(std::optional<int> answer) {
    script_.push_back({.kind = Kind::Menu, .row = answer});
}

// Clears after reporting, so an explicit call followed by the destructor reports each leftover
// once.
void ScriptedDialogs::verifyAllUsed() {
    for (const Step& step : script_) {
        // Pickers, menus and other steps queued without text report an empty text here.
        ADD_FAILURE() << "scripted " << KindName(static_cast<int>(step.kind)) << " never came: " << step.text.toStdString();
    }
    script_.clear();
}

// A mismatched or missing step is reported with what the caller was showing. The front step stays
// queued, so verifyAllUsed reports it later too.
std::unique_ptr<ScriptedDialogs::Step> ScriptedDialogs::take(Kind kind, const QString& what) {
    if (script_.empty() || script_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << KindName(static_cast<int>(kind)) << ": " << what.toStdString();
        return nullptr;
    }
    // Moved out before pop_front, so the step outlives its slot in the deque.
    auto step = std::make_unique<Step>(std::move(script_.front()));
    script_.pop_front();
    return step;
}

Answer ScriptedDialogs::message(QWidget*, const QString& text, const QString& caption, Buttons buttons) {
    // Recorded before take, so captions also include boxes that were not expected.
    captions_.push_back(caption);
    // The answer a box gives when the script fails: Ok for an OK box, No for Yes/No, Cancel for
    // Yes/No/Cancel.
    const Answer refusal = buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    const std::unique_ptr<Step> step = take(Kind::Message, text);
    if (!step) return refusal;
    const bool matches = step->prefixOnly ? text.startsWith(step->text) : text == step->text;
    EXPECT_TRUE(matches) << "message box shows \"" << text.toStdString() << "\", expected \"" << step->text.toStdString()
                         << "\"";
    EXPECT_EQ(static_cast<int>(buttons), static_cast<int>(step->buttons))
        << "the buttons of the message box \"" << text.toStdString() << "\"";
    // The scripted answer counts only when both the text and the buttons match; otherwise the
    // refusal is returned, so a wrong box cannot accept by mistake.
    return matches && buttons == step->buttons ? step->answer : refusal;
}

std::optional<QString> ScriptedDialogs::openKeyFile(QWidget*, const QString& startDirectory) {
    // The start folder is recorded before take, so pickerStarts lists unexpected pickers too.
    pickerStarts_.push_back(startDirectory);
    const std::unique_ptr<Step> step = take(Kind::OpenKeyFile, startDirectory);
    return step ? step->file : std::nullopt;
}

std::optional<QString> ScriptedDialogs::chooseGameFolder(QWidget*, const QString& startDirectory) {
    pickerStarts_.push_back(startDirectory);
    const std::unique_ptr<Step> step = take(Kind::GameFolder, startDirectory);
    return step ? step->file : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveKeyFile(QWidget*, const QString& startDirectory) {
    pickerStarts_.push_back(startDirectory);
    const std::unique_ptr<Step> step = take(Kind::SaveKeyFile, startDirectory);
    return step ? step->file : std::nullopt;
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor& initial) {
    // The colour's name is the only text a failure shows.
    const std::unique_ptr<Step> step = take(Kind::Color, initial.name());
    return step ? step->color : std::nullopt;
}

}  // namespace keycard::testing

namespace keycard::testing {

std::optional<QString> ScriptedDialogs::chooseGridKeys(QWidget*) {
    // The custom keys share the file field of Step, and nullopt cancels the dialog.
    const std::unique_ptr<Step> step = take(Kind::GridKeys, QString());
    return step ? step->file : std::nullopt;
}

Answer ScriptedDialogs::askGrid(QWidget*, const QString& text, const QString& caption, GridChoices& choices) {
    captions_.push_back(caption);
    // Copied before the script changes choices, which offeredGridChoices then reports.
    offeredGridChoices_ = choices;
    const std::unique_ptr<Step> step = take(Kind::GridQuestion, text);
    // An unexpected question leaves choices as offered and declines.
    if (!step) return Answer::No;
    const bool matches = text.startsWith(step->text);
    EXPECT_TRUE(matches) << "grid question shows \"" << text.toStdString() << "\"";
    // Only the choices the script gave replace the offered ones.
    if (step->keepTips) choices.keepTips = *step->keepTips;
    if (step->resetPositions) choices.resetPositions = *step->resetPositions;
    return matches ? step->answer : Answer::No;
}

std::optional<int> ScriptedDialogs::showClashList(QWidget*, const std::vector<ClashListRow>& rows, const QString& summary) {
    // Kept before take, so the rows and summary can be inspected even when the list was not
    // expected.
    clashRows_ = rows;
    clashSummary_ = summary;
    const std::unique_ptr<Step> step = take(Kind::ClashList, summary);
    return step ? step->row : std::nullopt;
}

std::optional<int> ScriptedDialogs::chooseFromMenu(QWidget*, const QStringList& items, const QPoint&) {
    menuItems_ = items;
    // The items joined with " | " are what a failure message shows.
    const std::unique_ptr<Step> step = take(Kind::Menu, items.join(QStringLiteral(" | ")));
    return step ? step->row : std::nullopt;
}

}  // namespace keycard::testing

namespace keycard::testing {

std::optional<int> ScriptedDialogs::chooseRestorePoint(QWidget*, const std::vector<RestoreRow>& rows, const QString& text) {
    // Stored before take, as with the clash list.
    restoreRows_ = rows;
    restoreText_ = text;
    const std::unique_ptr<Step> step = take(Kind::RestorePoint, text);
    return step ? step->row : std::nullopt;
}

}  // namespace keycard::testing
