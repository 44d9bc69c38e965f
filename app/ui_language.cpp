#include "app/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace keycard {

namespace {

Language current = Language::Chinese;

// Kept for the life of the program: an installed translator must outlive its use.
std::unique_ptr<QTranslator>& Installed(int which) {
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

void Install(int which, const QString& name, const QString& directory) {
    std::unique_ptr<QTranslator>& slot = Installed(which);
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot.reset();
    if (name.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    // Qt's own translation may be missing on the machine; its dialogs then speak Qt's English.
    if (!translator->load(name, directory)) return;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
}

}  // namespace

std::optional<Language> ParseLanguageName(std::string_view name) {
    if (name == "zh_CN") return Language::Chinese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language LanguageOfLocales(const QStringList& uiLanguages) {
    if (!uiLanguages.isEmpty() && uiLanguages.front().startsWith(QLatin1String("zh"), Qt::CaseInsensitive)) {
        return Language::Chinese;
    }
    return Language::English;
}

Language SystemLanguage() { return LanguageOfLocales(QLocale::system().uiLanguages()); }

void UseLanguage(Language language) {
    current = language;
    const bool english = language == Language::English;
    Install(0, english ? QStringLiteral("keycard_en") : QString(), QStringLiteral(":/i18n"));
    // Qt's texts are English at source.
    Install(1, english ? QString() : QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language CurrentLanguage() { return current; }

}  // namespace keycard
