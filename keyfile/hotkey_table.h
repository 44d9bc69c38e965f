#pragma once
// The working copy of the 403 command buttons: the catalog's defaults with the key file's values laid over them.

#include <optional>
#include <string>
#include <vector>

#include "catalog/command_record.h"
#include "keyfile/atomic_file.h"

namespace keycard {

// Indexed by command number, in catalog order.
using HotkeyTable = std::vector<CommandRecord>;

// Builds the table from the catalog and the key file at keyFilePath: a missing key (or file) gives the default,
// hot-key lists are upper-cased, every value is cut to its field's capacity; a position that is no card slot is
// not given. No record is modified.
HotkeyTable LoadHotkeyTable(const std::string& keyFilePath);
// The same, and readError tells why the file, which exists, could not be read (it then loads as missing).
HotkeyTable LoadHotkeyTable(const std::string& keyFilePath, std::optional<std::string>& readError);

// The same from the key file's contents as already read, so that a caller who keeps them reads the file once.
HotkeyTable LoadHotkeyTable(const FileContents& file);

// Writes the sections of the modified records: each key whose value differs from the default (ASCII case
// ignored) and from what its line already loads as, and removes each that equals the default; positions alike,
// in the section the game reads them from. A line left alone
// keeps its bytes, an over-long value included. The file is read once and written at most once, atomically;
// nullopt when saved (or nothing had to change), otherwise the reason, with the file left as it was.
std::optional<std::string> SaveHotkeyTable(const HotkeyTable& table, const std::string& keyFilePath);
// The same edits applied to the bytes of the key file at sourcePath (which may be missing), written to destPath:
// its unknown sections and comments carry over. Written even when nothing was edited.
std::optional<std::string> SaveHotkeyTableAs(const HotkeyTable& table, const std::string& sourcePath,
                                             const std::string& destPath);

}  // namespace keycard
