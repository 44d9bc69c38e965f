#pragma once
// The steps every command-line edit of a key file shares: lock, load, edit, save.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/command_line_texts.h"
#include "keyfile/hotkey_table.h"
#include "keyfile/text_encoding.h"

namespace keycard {

// An edit of a loaded table whose values are in the given encoding: how many commands it changed, or nullopt when
// it refuses (having said why), so that nothing is saved.
using TableEdit = std::function<std::optional<int>(HotkeyTable&, TextEncoding)>;

// Loads the key file under its lock, lets edit change the table and saves only what differs from the defaults.
// The number edit gave when saved; nullopt, with the reason on err, when the file could not be locked, read or
// written, is no key file (it holds a zero byte), or edit refused.
std::optional<int> EditKeyFile(const std::string& keyFilePath, const TableEdit& edit, std::ostream& err,
                               const CommandLineTexts& say);

// Reports the outcome of an edit that changes many commands: "N commands changed" on out. The exit code.
int ReportChanged(const std::optional<int>& changed, std::ostream& out, const CommandLineTexts& say);

}  // namespace keycard
