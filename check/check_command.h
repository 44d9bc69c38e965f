#pragma once
// `keycard check`: the conflict check over every command card, for the command line.

#include <iosfwd>
#include <string>

#include "catalog/language.h"

namespace keycard {

// Loads the key file the user named, scans the card of every node and prints one line per clash and a summary to
// out in the language. Returns 1 when a clash was found, 0 when none, 2 (with the reason on err) when the file is missing or
// cannot be read.
int RunCheck(const std::string& keyFilePath, std::ostream& out, std::ostream& err,
             Language language = Language::Chinese);

// The same for the key file the game's settings point to: while it is missing the game uses the defaults, so
// those are checked.
int RunCheckOfGameKeyFile(const std::string& keyFilePath, std::ostream& out, std::ostream& err,
                          Language language = Language::Chinese);

}  // namespace keycard
