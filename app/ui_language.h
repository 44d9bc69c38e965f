#pragma once
// The language the window and the command line speak: the system's or the one asked for, and the translations
// that make Qt's texts (ours and its own dialogs') follow it.

#include <QStringList>
#include <optional>
#include <string_view>

#include "catalog/language.h"

namespace keycard {

// The values of --lang: "zh_CN" or "en".
std::optional<Language> ParseLanguageName(std::string_view name);

// Chinese when the first of the user's interface languages is Chinese ("zh", "zh-CN", "zh_TW"...), English
// for any other or none.
Language LanguageOfLocales(const QStringList& uiLanguages);

// The system's: LANGUAGE, LC_ALL, LC_MESSAGES and LANG as QLocale reads them.
Language SystemLanguage();

// Makes the language current and installs its translations in the running application, replacing those of an
// earlier call. Chinese, the source language, needs none of ours, only Qt's own.
void UseLanguage(Language language);

// The language of the last UseLanguage; Chinese before any.
Language CurrentLanguage();

}  // namespace keycard
