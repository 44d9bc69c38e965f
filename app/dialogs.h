#pragma once
// Every modal question, report, file and colour choice and desktop hand-off of the window goes
// through this interface, so tests can answer them without a screen.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

class QWidget;

namespace keycard {

// The name the key file picker offers, and the key file path after the picker was cancelled.
inline constexpr char kKeyFilePreset[] = "CustomKeys.txt";

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// One clash of the whole-catalog list: the card and its two buttons, each with its list and key.
struct ClashListRow {
    QString card;
    QPixmap higherPicture;
    QString higher;
    QPixmap lowerPicture;
    QString lower;
};

// What the grid question offers beside Yes and No, as check boxes the user may change before answering.
struct GridChoices {
    bool keepTips = false;        // 保留说明: the tips stay as they are
    bool resetPositions = false;  // every button back at its default position first
};

// One earlier version of the key file in the restore list.
struct RestoreRow {
    QString version;    // its number, or the backup's name
    QString time;
    QString size;
    QString differing;  // how many commands differ from the file now
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box owned by owner with the warning icon. Closing it without a button answers
    // Cancel for Yes/No/Cancel, No for Yes/No, Ok for Ok.
    virtual Answer message(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) = 0;
    // A report that warns of nothing (the about box, a result): the information icon and one button.
    virtual void inform(QWidget* owner, const QString& text, const QString& caption) = 0;

    // The key file picker: an existing file, offered name kKeyFilePreset. Nothing when cancelled.
    virtual std::optional<QString> openKeyFile(QWidget* owner, const QString& startDirectory) = 0;

    // The start-up's picker of where the game is: its folder, or a file in it (none needs to exist yet), in
    // startDirectory at first. Nothing when cancelled.
    virtual std::optional<QString> chooseGameFolder(QWidget* owner, const QString& startDirectory) = 0;

    // The save-as picker: a file name to write, existing or not, in startDirectory at first. Replacing a file is
    // not asked here; the caller asks. Nothing when cancelled.
    virtual std::optional<QString> saveKeyFile(QWidget* owner, const QString& startDirectory) = 0;

    // Nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) = 0;

    // Hands a web page or mailto: address to the desktop; the outcome is not examined.
    virtual void openUrl(const QUrl& url) = 0;
    // Twelve different keys (A-Z, 0-9) for the card's slots, row by row. Nothing when cancelled.
    virtual std::optional<QString> chooseGridKeys(QWidget* owner) = 0;
    // Whether to lay out the grid (Yes/No, closing answers No), with the choices shown as check boxes and left as
    // the user set them.
    virtual Answer askGrid(QWidget* owner, const QString& text, const QString& caption, GridChoices& choices) = 0;
    // The clash list with its summary line; the row the user double-clicked, nothing when closed.
    virtual std::optional<int> showClashList(QWidget* owner, const std::vector<ClashListRow>& rows,
                                             const QString& summary) = 0;
    // A context menu at a screen position, an empty item as a separator; the item chosen, nothing when closed.
    virtual std::optional<int> chooseFromMenu(QWidget* owner, const QStringList& items, const QPoint& at) = 0;
    // The versions of the key file to restore, below text; the row chosen, nothing when cancelled.
    virtual std::optional<int> chooseRestorePoint(QWidget* owner, const std::vector<RestoreRow>& rows,
                                                  const QString& text) = 0;
};

class QtDialogs : public Dialogs {
public:
    Answer message(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) override;
    void inform(QWidget* owner, const QString& text, const QString& caption) override;
    std::optional<QString> openKeyFile(QWidget* owner, const QString& startDirectory) override;
    std::optional<QString> chooseGameFolder(QWidget* owner, const QString& startDirectory) override;
    std::optional<QString> saveKeyFile(QWidget* owner, const QString& startDirectory) override;
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override;
    void openUrl(const QUrl& url) override;
    std::optional<QString> chooseGridKeys(QWidget* owner) override;
    Answer askGrid(QWidget* owner, const QString& text, const QString& caption, GridChoices& choices) override;
    std::optional<int> showClashList(QWidget* owner, const std::vector<ClashListRow>& rows,
                                     const QString& summary) override;
    std::optional<int> chooseFromMenu(QWidget* owner, const QStringList& items, const QPoint& at) override;
    std::optional<int> chooseRestorePoint(QWidget* owner, const std::vector<RestoreRow>& rows,
                                          const QString& text) override;
};

}  // namespace keycard
