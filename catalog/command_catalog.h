#pragma once
// The game's 403 command buttons with their defaults, fixed at build time.

#include <optional>
#include <string_view>
#include <vector>

#include "catalog/command_record.h"

namespace keycard {

// All 403 default records, indexed by command number; modified is false in each.
const std::vector<CommandRecord>& CommandCatalog();

inline bool IsCommandNumber(int n) { return n >= 0 && n < kCommandCount; }

// Command number of a section name (ASCII case ignored), or nullopt.
std::optional<int> FindCommandBySection(std::string_view sectionName);

// The IconTable's mapping: the command whose picture command n shows, or -1 for none.
inline int IconOwner(int n) { return IsCommandNumber(n) ? CommandCatalog()[n].iconNumber : -1; }

}  // namespace keycard
