#pragma once
// Who makes keycard and where to reach them: the window's title and its contact box read these.

#include <QtGlobal>

// The Chinese texts are translated in the window's context.
namespace keycard::about {

inline constexpr const char* kProgramName = "keycard";
inline constexpr const char* kAuthorName = QT_TRANSLATE_NOOP("keycard::TForm1", "keycard 开发组");
inline constexpr const char* kProjectPage = "https://github.com/keycard-editor/keycard";
inline constexpr const char* kMailAddress = "keycard-editor@proton.me";
inline constexpr const char* kLicence = "MIT";
inline constexpr const char* kBannerHint = QT_TRANSLATE_NOOP("keycard::TForm1", "欢迎访问 keycard 项目主页");

}  // namespace keycard::about
