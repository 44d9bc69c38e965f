#pragma once
// The steps every command-line edit of a key file shares: lock, load, edit, save, report.

#include <functional>
#include <iosfwd>
#include <string>

#include "keyfile/hotkey_table.h"

namespace keycard {

// Loads the key file under its lock, lets edit change the table (it gives how many commands changed), saves only
// what differs from the defaults and prints "N commands changed". 0 when saved, 1 with the reason on err when the
// file could not be locked, read or written.
int EditKeyFile(const std::string& keyFilePath, const std::function<int(HotkeyTable&)>& edit, std::ostream& out,
                std::ostream& err);

}  // namespace keycard
