// Key file round trip: load, edit one value, save, re-load. The re-loaded table is the one saved, every byte
// outside the edited command's section is as read, and saving the same table again changes nothing.
//
// Input: the key file; its last four bytes, when it has them, also choose the edit (command, field or position,
// value or slot).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"
#include "fuzz/fuzz_support.h"
#include "keyfile/atomic_file.h"
#include "keyfile/gbk_text.h"
#include "keyfile/hotkey_table.h"

namespace {

using namespace keycard;

// Values the editor writes: keys, tips with codes and levels, and ones the file has to quote.
constexpr std::string_view kValues[] = {"",  "Q",  "A,S,D", "|cffffcc00Q|r attack", "\xC4\xA7\xCA\xDE,x",
                                        " padded ", "\"quoted\"", "'q'"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// The body of the first section named `name` (ASCII case ignored), as a reader of INI files finds it; at the
// end of the file when there is none, where a new one is added.
Span SectionBody(std::string_view file, std::string_view name) {
    std::size_t pos = file.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::optional<std::size_t> bodyBegin;
    while (pos < file.size()) {
        std::size_t end = pos;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n') ++end;
        std::size_t next = end;
        if (next < file.size()) next += (file[next] == '\r' && next + 1 < file.size() && file[next + 1] == '\n') ? 2 : 1;
        const std::string_view line = Trim(file.substr(pos, end - pos));
        const std::size_t close = line.rfind(']');
        if (!line.empty() && line.front() == '[' && close != std::string_view::npos) {
            if (bodyBegin) return {*bodyBegin, pos};
            if (EqualIgnoringAsciiCase(Trim(line.substr(1, close - 1)), name)) bodyBegin = next;
        }
        pos = next;
    }
    return {bodyBegin.value_or(file.size()), file.size()};
}

bool SameValues(const HotkeyTable& a, const HotkeyTable& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].values != b[i].values || a[i].positions != b[i].positions) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view file = input;
    int command = 0;
    int field = 1;
    bool placing = false;  // a position is edited instead of a value
    unsigned choice = 0;
    if (size >= 4) {
        command = (data[size - 4] | data[size - 3] << 8) % kCommandCount;
        field = data[size - 2] % kFieldCount;
        placing = data[size - 2] >= 0x80;
        choice = data[size - 1];
        file.remove_suffix(4);
    }
    const std::string path = fuzz::ScratchDir() + "/customkeys.txt";
    fuzz::WriteBytes(path, file);

    HotkeyTable table = LoadHotkeyTable(path);
    CommandRecord& record = table[static_cast<std::size_t>(command)];
    std::string_view section = record.sectionName;
    if (placing) {
        // A slot, or none: the position goes back to its default.
        record.positions[static_cast<std::size_t>(field % kPositionCount)] =
            static_cast<std::int8_t>(static_cast<int>(choice % (kCardSlots + 1)) - 1);
        section = PositionSection(command);
    } else {
        const FieldInfo& info = kFields[static_cast<std::size_t>(field)];
        // The value as the editor would hold it: one line, within the field, hot keys upper-cased.
        std::string value(choice < 0x80 ? kValues[choice % std::size(kValues)] : file.substr(file.size() - std::min<std::size_t>(file.size(), choice % 16)));
        value = CutToCapacity(value.substr(0, value.find_first_of("\r\n")), info.capacity);
        if (info.upperCased) value = UpperCaseAscii(value);
        record.value(info.field) = value;
    }
    record.modified = true;

    fuzz::Require(!SaveHotkeyTable(table, path), "a save into a readable file succeeds");
    const std::string saved = ReadWholeFile(path).bytes;
    HotkeyTable reloaded = LoadHotkeyTable(path);
    // A position at its default reads back as none given.
    for (int kind = 0; kind < kPositionCount && placing; ++kind) {
        const Position position = static_cast<Position>(kind);
        if (record.position(position) == DefaultPosition(table, command, position)) {
            reloaded[static_cast<std::size_t>(command)].position(position) = record.position(position);
        }
    }
    fuzz::Require(SameValues(reloaded, table), "the re-loaded table is the one saved");

    // Only the edited command's section may differ (or a section added at the end for it).
    const Span body = SectionBody(file, section);
    std::size_t prefix = 0;
    while (prefix < file.size() && prefix < saved.size() && file[prefix] == saved[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < file.size() - prefix && suffix < saved.size() - prefix &&
           file[file.size() - 1 - suffix] == saved[saved.size() - 1 - suffix]) {
        ++suffix;
    }
    fuzz::Require((prefix == file.size() && prefix == saved.size()) ||
                      (prefix >= body.begin && file.size() - suffix <= body.end),
                  "bytes outside the edited section are kept");

    fuzz::Require(!SaveHotkeyTable(table, path), "a second save succeeds");
    fuzz::Require(ReadWholeFile(path).bytes == saved, "a second save changes nothing");
    return 0;
}
