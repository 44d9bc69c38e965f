/*
 * Builds the 403 default command records from two tables compiled in from include files, the
 * command rows and their English names. Compile-time checks make both tables hold one row per
 * command, in number order and in step by section. CommandCatalog turns the rows into records
 * once, on its first call; FindCommandBySection keeps its own index of ASCII-lower-cased section
 * names, also built on first use.
 */
#include "catalog/command_catalog.h"

#include <iterator>
#include <string>
#include <unordered_map>

namespace keycard {
namespace {

struct CommandRow {
    int number;
    Race race;
    IconKind kind;
    int iconNumber;
    std::string_view section;
    std::string_view displayName;
    // The eight value strings fill the record's fields in Field order.
    std::string_view hotkey, tip, unHotkey, unTip, researchHotkey, researchTip, reviveTip, awakenTip;
};

constexpr CommandRow kRows[] = {
#include "catalog/command_rows.inc"
};

static_assert(std::size(kRows) == kCommandCount);

// Command numbers are positions: a row out of place would shift every card slot after it.
constexpr bool RowsInOrder() {
    for (int n = 0; n < kCommandCount; ++n) {
        // Row n must carry number n, since records are indexed by position.
        if (kRows[n].number != n) return false;
    }
    return true;
}
static_assert(RowsInOrder());

struct EnglishNameRow {
    std::string_view section;
    std::string_view name;
};

constexpr EnglishNameRow kEnglishNames[] = {
#include "catalog/command_english_names.inc"
};

static_assert(std::size(kEnglishNames) == kCommandCount);

// A row added to or removed from one table but not the other would give names to the wrong buttons.
constexpr bool EnglishNamesInStep() {
    for (int n = 0; n < kCommandCount; ++n) {
        // Names are paired by row position, so row n of both tables must carry the same section.
        if (kEnglishNames[n].section != kRows[n].section) return false;
    }
    return true;
}
static_assert(EnglishNamesInStep());

CommandRecord MakeRecord(const CommandRow& row) {
    CommandRecord record;
    // Indexed by number, which RowsInOrder ties to the row's position.
    record.englishName = kEnglishNames[row.number].name;
    record.iconNumber = row.iconNumber;
    record.race = row.race;
    record.iconKind = row.kind;
    record.commandId = row.section;
    record.displayName = row.displayName;
    record.sectionName = row.section;
    record.value(Field::Hotkey) = row.hotkey;
    record.value(Field::Tip) = row.tip;
    record.value(Field::UnHotkey) = row.unHotkey;
    record.value(Field::UnTip) = row.unTip;
    record.value(Field::ResearchHotkey) = row.researchHotkey;
    record.value(Field::ResearchTip) = row.researchTip;
    record.value(Field::ReviveTip) = row.reviveTip;
    record.value(Field::AwakenTip) = row.awakenTip;
    // modified keeps its default false, and every position stays kNoPosition.
    return record;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only A to Z change; other bytes, GBK ones included, pass unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

const std::vector<CommandRecord>& CommandCatalog() {
    // Built once, on the first call; a function-local static is initialised only once even with
    // several threads.
    static const std::vector<CommandRecord> records = [] {
        std::vector<CommandRecord> built;
        built.reserve(kCommandCount);
        for (const CommandRow& row : kRows) built.push_back(MakeRecord(row));
        return built;
    }();
    return records;
}

std::optional<int> FindCommandBySection(std::string_view sectionName) {
    static const std::unordered_map<std::string, int> byLowerName = [] {
        std::unordered_map<std::string, int> index;
        // emplace keeps the first row when two sections differ only in case.
        for (const CommandRow& row : kRows) index.emplace(AsciiLower(row.section), row.number);
        return index;
    }();
    // "cmdrally" and "CMDRALLY" both find CmdRally.
    const auto found = byLowerName.find(AsciiLower(sectionName));
    if (found == byLowerName.end()) return std::nullopt;
    return found->second;
}

}  // namespace keycard
