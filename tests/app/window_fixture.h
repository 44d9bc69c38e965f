#pragma once
// A throw-away directory for a window test, and the registry hive it reads.

#include <string>

#include "support/temp_dir.h"

namespace keycard::testing {

// A Wine hive holding the game's two keys with the given value lines (each ending in "\n", escaped as
// the hive file escapes them); a key whose lines are empty is left out.
std::string HiveText(const std::string& gameValues, const std::string& gamePlayValues);

}  // namespace keycard::testing
