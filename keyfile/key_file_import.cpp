/*
 * Loads a key file the user names into a hotkey table, and copies another key file's values into a
 * table command by command. LoadNamedKeyFile reads the file once and rejects it if it is missing
 * or UnusableKeyFile finds it unusable. Otherwise it builds the table and detects the encoding
 * from those same bytes. ImportHotkeys converts each of the other file's values into the table's
 * encoding and keeps the table's own value where conversion or size fails.
 */
#include "keyfile/key_file_import.h"

#include "keyfile/atomic_file.h"

namespace keycard {

std::optional<NamedKeyFile> LoadNamedKeyFile(const std::string& path, std::string& problem) {
    const FileContents file = ReadWholeFile(path);
    // ReadWholeFile gives a missing file no error text, so the reason is set here; UnusableKeyFile
    // handles only files that exist.
    if (!file.exists) {
        problem = "No such file or directory";
        return std::nullopt;
    }
    if (std::optional<std::string> unusable = UnusableKeyFile(file)) {
        problem = std::move(*unusable);
        return std::nullopt;
    }
    return NamedKeyFile{LoadHotkeyTable(file), DetectEncoding(file.bytes)};
}

std::optional<std::string> UnusableKeyFile(const FileContents& file) {
    if (file.error) return file.error;
    // A key file is text; a zero byte says it is something else (a picture, a program, an archive).
    if (file.bytes.find('\0') != std::string::npos) return "not a text file";
    return std::nullopt;
}

ImportResult ImportHotkeys(HotkeyTable& table, TextEncoding encoding, const NamedKeyFile& other) {
    ImportResult result;
    // Commands are matched by index; when the tables differ in length, only the shared leading
    // commands are imported.
    for (std::size_t i = 0; i < table.size() && i < other.table.size(); ++i) {
        // A copy is edited so that the table is touched only when something really differs.
        std::array<std::string, kFieldCount> values = table[i].values;
        bool leftOut = false;
        for (const FieldInfo& info : kFields) {
            const std::string& theirs = other.table[i].value(info.field);
            std::optional<std::string> converted = ConvertText(theirs, other.encoding, encoding);
            // A value must be shorter than capacity: with capacity 4, "abc" is taken and "abcd" is
            // left out.
            if (!converted || converted->size() >= info.capacity) {
                leftOut = true;
                continue;
            }
            values[static_cast<std::size_t>(info.field)] = std::move(*converted);
        }
        // A command is named once, however many of its fields were left out.
        if (leftOut) result.leftOut.push_back(table[i].sectionName);
        // A command that ends up as it was is neither marked modified nor counted.
        if (table[i].values == values && table[i].positions == other.table[i].positions) continue;
        table[i].values = std::move(values);
        table[i].positions = other.table[i].positions;
        table[i].modified = true;
        ++result.changed;
    }
    return result;
}

}  // namespace keycard
