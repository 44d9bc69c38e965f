#pragma once
// Names the tests use for the catalog and the real players' files.

#include <string>
#include <string_view>

#include "catalog/command_catalog.h"

namespace keycard::testing {

// The command number of a section of the catalog; the section must be one.
inline int CommandNumber(std::string_view section) { return FindCommandBySection(section).value(); }

// The path of a real player's key file in tests/fixtures/real/.
inline std::string RealFile(std::string_view name) {
    return std::string(KEYCARD_FIXTURES) + "/real/" + std::string(name);
}

}  // namespace keycard::testing
