#pragma once
// The working copy of the 403 command buttons: the catalog's defaults with the key file's values laid over them.

#include <optional>
#include <string>
#include <vector>

#include "catalog/command_record.h"

namespace keycard {

// Indexed by command number, in catalog order.
using HotkeyTable = std::vector<CommandRecord>;

// Builds the table from the catalog and the key file at keyFilePath: a missing key (or file) gives the default,
// hot-key lists are upper-cased, every value is cut to its field's capacity. No record is modified.
HotkeyTable LoadHotkeyTable(const std::string& keyFilePath);

// Writes the sections of the modified records: each key whose value differs from the default (ASCII case
// ignored), and removes each that equals it. The file is read once and written at most once, atomically;
// nullopt when saved (or nothing had to change), otherwise the reason, with the file left as it was.
std::optional<std::string> SaveHotkeyTable(const HotkeyTable& table, const std::string& keyFilePath);

}  // namespace keycard
