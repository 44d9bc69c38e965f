#pragma once
// Every modal question, report, file and colour choice and desktop hand-off of the window goes
// through this interface, so tests can answer them without a screen.

#include <QColor>
#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

namespace keycard {

// The name the key file picker offers, and the key file path after the picker was cancelled.
inline constexpr char kKeyFilePreset[] = "CustomKeys.txt";

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box owned by owner with the warning icon. Closing it without a button answers
    // Cancel for Yes/No/Cancel, No for Yes/No, Ok for Ok.
    virtual Answer message(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) = 0;

    // The key file picker: an existing file, offered name kKeyFilePreset. Nothing when cancelled.
    virtual std::optional<QString> openKeyFile(QWidget* owner, const QString& startDirectory) = 0;

    // Nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) = 0;

    // Hands a web page or mailto: address to the desktop; the outcome is not examined.
    virtual void openUrl(const QUrl& url) = 0;
};

class QtDialogs : public Dialogs {
public:
    Answer message(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) override;
    std::optional<QString> openKeyFile(QWidget* owner, const QString& startDirectory) override;
    std::optional<QColor> chooseColor(QWidget* owner, const QColor& initial) override;
    void openUrl(const QUrl& url) override;
};

}  // namespace keycard
