#pragma once
// The command line's text: key-file values (GBK bytes) as printed to a terminal, and the terminal's
// UTF-8 arguments as key-file values. A downloaded key file may hold anything, so nothing it holds
// may reach the terminal as a control character.

#include <optional>
#include <string>
#include <string_view>

namespace keycard {

// One value on one line: backslash, tab, CR and LF as \\, \t, \r, \n; every other control byte
// as \xNN. Text is UTF-8, with each byte that is not part of a GBK character as \xNN; raw keeps the
// GBK bytes as they are in the file.
std::string EscapeForTerminal(std::string_view gbk, bool raw);

// The GBK form of a UTF-8 argument; nullopt, with the reason in problem, when it is no valid UTF-8
// or holds a character GBK cannot store.
std::optional<std::string> ArgumentToGbk(std::string_view utf8, std::string& problem);

}  // namespace keycard
