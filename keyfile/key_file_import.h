#pragma once
// Key files the user names, to open or to take values from: checked before any table is touched.

#include <optional>
#include <string>

#include "keyfile/hotkey_table.h"

namespace keycard {

// Why the file, which exists, is no key file to edit: unreadable, over the size limit, or not text. nullopt
// when it is one.
std::optional<std::string> UnusableKeyFile(const FileContents& file);

// The table of the key file at path, which must be a readable regular text file within the size limit; nullopt
// with the reason in problem for a missing, unreadable or binary file or a directory.
std::optional<HotkeyTable> LoadNamedKeyFile(const std::string& path, std::string& problem);

// Takes the values and positions of every command of other into table as edits: a command whose values or
// positions differ gets other's (those equal to the defaults reset it) and is marked modified. Returns how many commands changed.
int ImportHotkeys(HotkeyTable& table, const HotkeyTable& other);

}  // namespace keycard
