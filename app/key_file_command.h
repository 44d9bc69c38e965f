#pragma once
// The steps every command-line edit of a key file shares: lock, load, edit, save.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "keyfile/hotkey_table.h"

namespace keycard {

// Loads the key file under its lock, lets edit change the table (it gives how many commands changed) and saves
// only what differs from the defaults. The number edit gave when saved; nullopt, with the reason on err, when the
// file could not be locked, read or written.
std::optional<int> EditKeyFile(const std::string& keyFilePath, const std::function<int(HotkeyTable&)>& edit,
                               std::ostream& err);

// Reports the outcome of an edit that changes many commands: "N commands changed" on out. The exit code.
int ReportChanged(const std::optional<int>& changed, std::ostream& out);

}  // namespace keycard
