#pragma once
// The command line's messages in the language chosen for it. They are Chinese at source, marked for lupdate in
// the context "keycard::CommandLine", and English from the window's own translation, which the command line loads
// without an application object.

#include <QString>
#include <iosfwd>
#include <memory>

#include "catalog/language.h"

class QTranslator;

namespace keycard {

class CommandLineTexts {
public:
    explicit CommandLineTexts(Language language);
    ~CommandLineTexts();
    CommandLineTexts(const CommandLineTexts&) = delete;
    CommandLineTexts& operator=(const CommandLineTexts&) = delete;

    Language language() const { return language_; }
    // The text marked QT_TRANSLATE_NOOP("keycard::CommandLine", chinese), in the language.
    QString operator()(const char* chinese) const;

private:
    Language language_;
    std::unique_ptr<QTranslator> english_;
};

// One message line on err: "keycard: " and the message, in UTF-8.
void PrintError(std::ostream& err, const QString& message);

}  // namespace keycard
