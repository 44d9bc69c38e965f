#include "app/core_texts.h"

#include <QCoreApplication>

namespace keycard {

namespace {

// Marks for lupdate only: the texts themselves live in the core (settings/registry_key.cpp) and in kWineRunningText.
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("keycard::CoreText", "该文件不是 Wine 注册表文件"),
    QT_TRANSLATE_NOOP("keycard::CoreText", "注册表项路径为空"),
    QT_TRANSLATE_NOOP("keycard::CoreText", "注册表文件的最后一行没有结束，无法在其后写入"),
    QT_TRANSLATE_NOOP("keycard::CoreText",
                      "游戏或同一 Wine 前缀中的其他程序正在运行，Wine 会在它们退出时覆盖这里的更改。请先关闭游戏（及该前缀中的其他程序），然后再试。"),
};

}  // namespace

QString CoreText(const std::string& text) { return QCoreApplication::translate("keycard::CoreText", text.c_str()); }

}  // namespace keycard
