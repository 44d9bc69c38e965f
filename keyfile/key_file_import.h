#pragma once
// Key files the user names, to open or to take values from: checked before any table is touched.

#include <optional>
#include <string>
#include <vector>

#include "keyfile/hotkey_table.h"
#include "keyfile/text_encoding.h"

namespace keycard {

// Why the file, which exists, is no key file to edit: unreadable, over the size limit, or not text. nullopt
// when it is one.
std::optional<std::string> UnusableKeyFile(const FileContents& file);
struct NamedKeyFile {
    HotkeyTable table;
    TextEncoding encoding = TextEncoding::Gbk;  // of the file's text, which the table's values keep
};

// The table of the key file at path, which must be a readable regular text file within the size limit; nullopt
// with the reason in problem for a missing, unreadable or binary file or a directory.
std::optional<NamedKeyFile> LoadNamedKeyFile(const std::string& path, std::string& problem);

struct ImportResult {
    int changed = 0;                    // commands whose values changed
    std::vector<std::string> leftOut;   // sections of the commands with a value left out
};

// Takes the values and positions of every command of other into table as edits: a command whose values or
// positions differ gets other's (those equal to the defaults reset it) and is marked modified. Other's values are
// converted into the table's encoding; one that encoding cannot hold, or that no longer fits its field, is left
// out, the table's own value staying, and its command is named in leftOut.
ImportResult ImportHotkeys(HotkeyTable& table, TextEncoding encoding, const NamedKeyFile& other);

}  // namespace keycard
