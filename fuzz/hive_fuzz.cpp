// Registry hive: parse, set one integer value, re-parse. The value reads back, every byte outside the value's
// own line is kept, other values read as before, and a file that is no Wine hive is never written.
//
// Input: the hive's text; its last two bytes, when it has them, also choose the key, the value's name and
// the number.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "keyfile/atomic_file.h"
#include "settings/game_settings.h"
#include "settings/hive_file.h"
#include "settings/hive_text.h"

namespace {

using namespace keycard;

constexpr std::u16string_view kKeys[] = {u"Software\\Blizzard Entertainment\\Warcraft III\\GamePlay",
                                         u"Software\\Blizzard Entertainment\\Warcraft III", u"\\a\\\\b\\", u"A"};
constexpr std::u16string_view kNames[] = {u"customkeys", u"CUSTOMKEYS", u"", u"a\"b\\c", u"zz", u"\u4E2D\u6587"};

bool SameData(const std::optional<RegistryData>& a, const std::optional<RegistryData>& b) {
    return a.has_value() == b.has_value() && (!a || (a->type == b->type && a->bytes == b->bytes));
}

// Whether every line break of the text continues a logical line (follows a backslash).
bool WithinOneLogicalLine(std::string_view text, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] != '\n') continue;
        std::size_t before = i;
        if (before > 0 && text[before - 1] == '\r') --before;
        if (before == 0 || text[before - 1] != '\\') return false;
    }
    return true;
}

// Whether the last line of the text ends in a continuation backslash.
bool EndsContinued(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text.ends_with('\\');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::uint8_t choice[2] = {0, 0};
    if (size >= 2) {
        choice[0] = data[size - 2];
        choice[1] = data[size - 1];
        input.remove_suffix(2);
    }
    const std::string text(input);
    const std::u16string_view key = kKeys[choice[0] % std::size(kKeys)];
    const std::u16string_view name = kNames[(choice[0] / std::size(kKeys)) % std::size(kNames)];
    const std::uint32_t number = choice[1] * 0x01010101u;

    // Through the files, as the window switches the setting.
    const std::string path = fuzz::ScratchDir() + "/user.reg";
    fuzz::WriteBytes(path, text);
    const bool on = choice[1] & 1;
    const bool written = WriteCustomKeysSwitch(path, on);
    const std::optional<HiveFile> before = HiveFile::Parse(text);
    if (!before) {
        fuzz::Require(!written && ReadWholeFile(path).bytes == text, "a file that is no hive is never written");
        return 0;
    }
    if (written) fuzz::Require(ReadCustomKeysSwitch(path) == on, "the switch reads back as written");

    HiveFile hive = *before;
    if (!hive.SetDword(key, name, number, 1700000000)) {
        fuzz::Require(hive.Text() == text, "a refused write leaves the text as it was");
        return 0;
    }
    const std::string& after = hive.Text();
    const std::optional<HiveFile> reparsed = HiveFile::Parse(after);
    fuzz::Require(reparsed.has_value(), "the written hive parses");
    const std::optional<RegistryData> value = reparsed->FindValue(key, name);
    fuzz::Require(value && value->type == kRegDword && value->bytes.size() == 4 &&
                      static_cast<std::uint8_t>(value->bytes[0]) == (number & 0xFF),
                  "the value reads back as written");

    // The text changes in one place: a value's data replaced within its logical line, or lines inserted.
    std::size_t prefix = 0;
    while (prefix < text.size() && prefix < after.size() && text[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < text.size() - prefix && suffix < after.size() - prefix &&
           text[text.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    fuzz::Require(WithinOneLogicalLine(text, prefix, text.size() - suffix), "every other line is kept");

    // A new key's block may follow a last line left continued, after a blank line that ends it: that line's value,
    // which read as nothing, then reads as what it holds, so the comparison is left out.
    if (EndsContinued(text)) return 0;
    for (const std::u16string_view otherKey : kKeys) {
        for (const std::u16string_view otherName : kNames) {
            if (SameRegistryName(NormalizeKeyPath(otherKey), NormalizeKeyPath(key)) && SameRegistryName(otherName, name)) {
                continue;
            }
            fuzz::Require(SameData(before->FindValue(otherKey, otherName), reparsed->FindValue(otherKey, otherName)),
                          "other values read as before");
        }
    }
    return 0;
}
