#include "keyfile/hotkey_table.h"

#include <limits>

#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"
#include "catalog/one_text_values.h"
#include "keyfile/gbk_text.h"
#include "keyfile/profile_file.h"

namespace keycard {

namespace {

// A value as the load takes it from the file, or the default when the key is missing.
std::string LoadedValue(const ProfileFile& file, const FieldInfo& info, const std::string& defaultValue) {
    std::string value = file.ReadValue(info.keyRead, defaultValue, info.capacity);
    if (info.upperCased) return UpperCaseAscii(value);
    return value;
}

// The whole value, however long: a position cut short could read as another one.
constexpr std::size_t kWholeValue = std::numeric_limits<std::size_t>::max();

// The slot a position line of the current section gives, or kNoPosition when it gives none that is a card slot.
std::int8_t LoadedPosition(const ProfileFile& file, const PositionInfo& info) {
    return static_cast<std::int8_t>(ParseCardPosition(file.ReadValue(info.key, "", kWholeValue)));
}

// A line is only touched when the record's position differs from what it loads as; a position equal to the
// default goes, so a line that is no card position stays byte for byte while the button stays where it is.
void ApplyPositionEdits(const HotkeyTable& table, int command, ProfileFile& file) {
    file.SetSection(PositionSection(command));
    for (const PositionInfo& info : kPositions) {
        const int wanted = table[command].position(info.position);
        if (wanted == LoadedPosition(file, info)) continue;
        if (wanted == kNoPosition || wanted == DefaultPosition(table, command, info.position)) {
            file.WriteValue(info.key, std::nullopt);
        } else {
            file.WriteValue(info.key, FormatCardPosition(wanted));
        }
    }
}

// Records in file the values of the modified records.
void ApplyEdits(const HotkeyTable& table, ProfileFile& file) {
    const std::vector<CommandRecord>& catalog = CommandCatalog();
    for (std::size_t i = 0; i < table.size() && i < catalog.size(); ++i) {
        const CommandRecord& record = table[i];
        if (!record.modified) continue;
        file.SetSection(catalog[i].sectionName);
        for (const FieldInfo& info : kFields) {
            const std::string& value = record.value(info.field);
            const std::string& defaultValue = catalog[i].value(info.field);
            if (EqualIgnoringAsciiCase(value, defaultValue)) {
                file.WriteValue(info.keyWritten, std::nullopt);
            } else if (LoadedValue(file, info, defaultValue) != value) {
                file.WriteValue(info.keyWritten, CutToCapacity(value, info.capacity, file.encoding()),
                                IsOneText(record, info.field));
            }
            // Otherwise the key's line already loads as this value (a missing key, loading as the default, never
            // does here): rewriting it would cut an over-long value and re-spell the line.
        }
        ApplyPositionEdits(table, static_cast<int>(i), file);
    }
}

}  // namespace

HotkeyTable LoadHotkeyTable(const std::string& keyFilePath) {
    std::optional<std::string> readError;
    return LoadHotkeyTable(keyFilePath, readError);
}

HotkeyTable LoadHotkeyTable(const std::string& keyFilePath, std::optional<std::string>& readError) {
    FileContents file = ReadWholeFile(keyFilePath);
    readError = file.error;
    return LoadHotkeyTable(file);
}

HotkeyTable LoadHotkeyTable(const FileContents& contents) {
    const std::vector<CommandRecord>& catalog = CommandCatalog();
    ProfileFile file;
    file.SetFile(std::string(), contents);
    HotkeyTable table;
    table.reserve(catalog.size());
    for (const CommandRecord& defaults : catalog) {
        // Identity from the catalog; each value as the file has it, else the default.
        CommandRecord& record = table.emplace_back(defaults);
        file.SetSection(defaults.sectionName);
        for (const FieldInfo& info : kFields) {
            record.value(info.field) = LoadedValue(file, info, defaults.value(info.field));
        }
        const std::string_view positionSection = PositionSection(static_cast<int>(table.size() - 1));
        if (positionSection != defaults.sectionName) file.SetSection(positionSection);
        for (const PositionInfo& info : kPositions) record.position(info.position) = LoadedPosition(file, info);
    }
    return table;
}

std::optional<std::string> SaveHotkeyTable(const HotkeyTable& table, const std::string& keyFilePath) {
    ProfileFile file;
    file.SetFileName(keyFilePath);
    ApplyEdits(table, file);
    return file.Save();
}

std::optional<std::string> SaveHotkeyTableAs(const HotkeyTable& table, const std::string& sourcePath,
                                             const std::string& destPath) {
    ProfileFile file;
    file.SetFileName(sourcePath);
    ApplyEdits(table, file);
    return file.SaveAs(destPath);
}

}  // namespace keycard
