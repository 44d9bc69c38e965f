/*
 * Works out where a command's buttons stand on the command cards: a default slot counted once from
 * the unit catalog, a position read from a record, and the rule that joins them. DefaultPosition
 * and ResolvedPosition call each other for the second face, which follows the button's resolved
 * slot. PositionSection and StaysPutOn name the exceptions: five commands whose positions live
 * under their ability's section, and two building buttons whose file position does not move them.
 * FormatCardPosition and ParseCardPosition convert between a slot, row * 4 + column, and its "X,Y"
 * text.
 */
#include "catalog/button_positions.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"

namespace keycard {

namespace {

// Pairs a command's section name with the section that holds its position keys.
struct SectionPair {
    std::string_view command;
    std::string_view positions;
};

constexpr SectionPair kPositionSections[] = {
    {"CmdRally", "ARal"},        {"CmdBuildHuman", "AHbu"},    {"CmdBuildOrc", "AObu"},
    {"CmdBuildNightElf", "AEbu"}, {"CmdBuildUndead", "AUbu"},
};

// Defend's research at the Barracks and the Sacrificial Pit's own Sacrifice.
constexpr std::string_view kBuildingOwnButtons[] = {"Adef", "Alam"};

bool IsSection(int command, std::string_view section) {
    // Compares with ==, so the match is case-sensitive; a number outside the catalog never
    // matches.
    return IsCommandNumber(command) && CommandCatalog()[command].sectionName == section;
}

// The slot each command holds on most cards, the lower slot on a tie; a building's own button is not counted.
std::vector<int> CountDefaultSlots() {
    std::vector<std::array<int, kCardSlots>> uses(kCommandCount);
    for (int node = 0; node < kNodeCount; ++node) {
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const int c = ResolveSlot(node, slot);
            // A building's own button is skipped so that it does not pull the command's default
            // towards that building's slot.
            if (IsCommandNumber(c) && !StaysPutOn(node, c)) ++uses[c][slot];
        }
    }
    std::vector<int> slots(kCommandCount, -1);
    for (int c = 0; c < kCommandCount; ++c) {
        // max_element returns the first largest count, which gives the lower slot on a tie: 3 uses
        // in slot 2 and 3 in slot 5 gives 2; a command never counted keeps -1.
        const auto most = std::max_element(uses[c].begin(), uses[c].end());
        if (*most > 0) slots[c] = static_cast<int>(most - uses[c].begin());
    }
    return slots;
}

}  // namespace

int DefaultButtonSlot(int command) {
    // Counted once, on the first call, and kept for the life of the program.
    static const std::vector<int> slots = CountDefaultSlots();
    return IsCommandNumber(command) ? slots[command] : -1;
}

bool HasSecondFace(int command) {
    if (!IsCommandNumber(command)) return false;
    const CommandRecord& defaults = CommandCatalog()[command];
    return !defaults.value(Field::UnHotkey).empty() || !defaults.value(Field::UnTip).empty();
}

bool HasLearnButton(int command) {
    return IsCommandNumber(command) && !CommandCatalog()[command].value(Field::ResearchHotkey).empty();
}

std::string_view PositionSection(int command) {
    for (const SectionPair& pair : kPositionSections) {
        if (IsSection(command, pair.command)) return pair.positions;
    }
    return IsCommandNumber(command) ? std::string_view(CommandCatalog()[command].sectionName) : std::string_view();
}

bool StaysPutOn(int node, int command) {
    if (!IsNodeNumber(node) || !IsBuildingKind(UnitCatalog()[node].kind)) return false;
    for (std::string_view section : kBuildingOwnButtons) {
        if (IsSection(command, section)) return true;
    }
    return false;
}

int DefaultPosition(const std::vector<CommandRecord>& table, int command, Position kind) {
    const int slot = DefaultButtonSlot(command);
    switch (kind) {
        case Position::Button: return slot;
        // The second face follows the button's resolved slot, so a position the record gives for
        // the button moves it too.
        case Position::Unbutton: return HasSecondFace(command) ? ResolvedPosition(table, command, Position::Button) : -1;
        // The column of the default slot, in the top row: slot 6 (column 2, row 1) gives 2.
        case Position::Research: return HasLearnButton(command) && slot >= 0 ? slot % 4 : -1;
    }
    return -1;
}

int ResolvedPosition(const std::vector<CommandRecord>& table, int command, Position kind) {
    if (!IsCommandNumber(command) || static_cast<std::size_t>(command) >= table.size()) return -1;
    const int given = table[command].position(kind);
    const int fallback = DefaultPosition(table, command, kind);
    // A given position counts only when the command also has a default (fallback >= 0); otherwise
    // the default, possibly -1, is returned.
    return given != kNoPosition && fallback >= 0 ? given : fallback;
}

std::string FormatCardPosition(int slot) {
    // Inverse of ParseCardPosition: slot 6 gives "2,1".
    return std::to_string(slot % 4) + "," + std::to_string(slot / 4);
}

int ParseCardPosition(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return -1;
    auto number = [](std::string_view part, int limit) {
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
        int value = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The first character must be a digit, so a signed "+1" or "-1" is refused, and from_chars
        // must use up the whole trimmed part, so "1x" is refused.
        const bool whole = !part.empty() && part.front() >= '0' && part.front() <= '9' && error == std::errc() &&
                           end == part.data() + part.size();
        return whole && value >= 0 && value < limit ? value : -1;
    };
    const int column = number(text.substr(0, comma), 4);
    const int row = number(text.substr(comma + 1), kCardSlots / 4);
    // " 2 , 1" gives column 2 and row 1, so slot 6; text after a second comma makes the row part
    // fail.
    return column >= 0 && row >= 0 ? row * 4 + column : -1;
}

}  // namespace keycard
