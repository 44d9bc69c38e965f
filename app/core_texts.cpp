#include "app/core_texts.h"

#include <QCoreApplication>

namespace keycard {

namespace {

// Marks for lupdate only: the texts themselves live in the core (settings/registry_key.cpp).
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("keycard::CoreText", "该文件不是 Wine 注册表文件"),
    QT_TRANSLATE_NOOP("keycard::CoreText", "注册表项路径为空"),
    QT_TRANSLATE_NOOP("keycard::CoreText", "注册表文件的最后一行没有结束，无法在其后写入"),
};

}  // namespace

QString CoreText(const std::string& text) { return QCoreApplication::translate("keycard::CoreText", text.c_str()); }

}  // namespace keycard
