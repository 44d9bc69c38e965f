#include "keyfile/hotkey_table.h"

#include "catalog/command_catalog.h"
#include "keyfile/gbk_text.h"
#include "keyfile/profile_file.h"

namespace keycard {

HotkeyTable LoadHotkeyTable(const std::string& keyFilePath) {
    const std::vector<CommandRecord>& catalog = CommandCatalog();
    ProfileFile file;
    file.SetFileName(keyFilePath);
    HotkeyTable table;
    table.reserve(catalog.size());
    for (const CommandRecord& defaults : catalog) {
        CommandRecord& record = table.emplace_back();
        record.iconNumber = defaults.iconNumber;
        record.race = defaults.race;
        record.iconKind = defaults.iconKind;
        record.commandId = defaults.commandId;
        record.displayName = defaults.displayName;
        record.sectionName = defaults.sectionName;
        file.SetSection(defaults.sectionName);
        for (const FieldInfo& info : kFields) {
            std::string value = file.ReadValue(info.keyRead, defaults.value(info.field), info.capacity);
            record.value(info.field) = info.upperCased ? UpperCaseAscii(value) : std::move(value);
        }
    }
    return table;
}

std::optional<std::string> SaveHotkeyTable(const HotkeyTable& table, const std::string& keyFilePath) {
    const std::vector<CommandRecord>& catalog = CommandCatalog();
    ProfileFile file;
    file.SetFileName(keyFilePath);
    for (std::size_t i = 0; i < table.size() && i < catalog.size(); ++i) {
        const CommandRecord& record = table[i];
        if (!record.modified) continue;
        file.SetSection(catalog[i].sectionName);
        for (const FieldInfo& info : kFields) {
            const std::string& value = record.value(info.field);
            if (EqualIgnoringAsciiCase(value, catalog[i].value(info.field))) {
                file.WriteValue(info.keyWritten, std::nullopt);
            } else {
                file.WriteValue(info.keyWritten, CutToCapacity(value, info.capacity));
            }
        }
    }
    return file.Save();
}

}  // namespace keycard
