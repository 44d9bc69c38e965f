#pragma once
// The command line's text: key-file values (GBK or UTF-8 bytes, as their file has them) as printed to a terminal,
// and the terminal's UTF-8 arguments as key-file values. A downloaded key file may hold anything, so nothing it
// holds may reach the terminal as a control character.

#include <optional>
#include <string>
#include <string_view>

#include "keyfile/text_encoding.h"

namespace keycard {

// One value on one line: backslash, tab, CR and LF as \\, \t, \r, \n; every other control byte
// as \xNN. Text is UTF-8, with each byte that is not part of a character of the encoding (and each
// byte of a C1 control) as \xNN; raw keeps the file's own bytes as they are.
std::string EscapeForTerminal(std::string_view text, TextEncoding encoding, bool raw);

// The form in encoding of a UTF-8 argument. nullopt when it is no valid UTF-8 (character is then empty) or holds
// a character the encoding cannot store: character then names it, as "'€' (U+20AC)" (a C1 control by number only,
// since a terminal may act on it).
std::optional<std::string> ArgumentIn(std::string_view utf8, TextEncoding encoding, std::string& character);

}  // namespace keycard
