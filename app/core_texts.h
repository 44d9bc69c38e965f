#pragma once
// The few fixed texts the toolkit-free core reports in Chinese, the source language it shares with the window,
// translated for the window by their bytes. Texts from the system (errno's) are English and pass through.

#include <QString>
#include <string>

namespace keycard {

QString CoreText(const std::string& text);

}  // namespace keycard
