#pragma once
// Names the tests use for the catalog's nodes and commands and for the real players' files.

#include <string>
#include <string_view>

#include "catalog/command_catalog.h"

namespace keycard::testing {

// Nodes of the unit catalog the tests open.
inline constexpr int kTownHall = 13;
inline constexpr int kBarracks = 18;
inline constexpr int kPeasant = 29;
inline constexpr int kFootman = 32;
inline constexpr int kArchmage = 44;
inline constexpr int kKeeperOfTheGrove = 112;
inline constexpr int kAcolyte = 123;
inline constexpr int kSacrificialPit = 140;

// The command number of a section of the catalog; the section must be one.
inline int CommandNumber(std::string_view section) { return FindCommandBySection(section).value(); }

// The path of a real player's key file in tests/fixtures/real/.
inline std::string RealFile(std::string_view name) {
    return std::string(KEYCARD_FIXTURES) + "/real/" + std::string(name);
}

}  // namespace keycard::testing
