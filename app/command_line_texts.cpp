/*
 * Looks up command-line messages: each Chinese source text is returned as it is, unless English
 * was chosen and its translation loaded, in which case any non-empty English translation replaces
 * it.
 */
#include "app/command_line_texts.h"

#include <QTranslator>
#include <ostream>

namespace keycard {

CommandLineTexts::CommandLineTexts(Language language) : language_(language) {
    if (language != Language::English) return;
    english_ = std::make_unique<QTranslator>();
    // If the translation file cannot be loaded from the resources, the translator is dropped, so
    // every message falls back to its Chinese source.
    if (!english_->load(QStringLiteral("keycard_en"), QStringLiteral(":/i18n"))) english_.reset();
}

CommandLineTexts::~CommandLineTexts() = default;

QString CommandLineTexts::operator()(const char* chinese) const {
    if (english_) {
        const QString english = english_->translate("keycard::CommandLine", chinese);
        if (!english.isEmpty()) return english;
    }
    return QString::fromUtf8(chinese);
}

void PrintError(std::ostream& err, const QString& message) {
    err << "keycard: " << message.toStdString() << "\n";
}

}  // namespace keycard
