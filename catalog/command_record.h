#pragma once
// One command button of the game's command cards and the eight values the key file can hold for it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/language.h"

namespace keycard {

constexpr int kCommandCount = 403;

enum Race : std::uint8_t { RACE_GLOBAL = 0, RACE_HUMAN = 1, RACE_ORC = 2, RACE_NE = 3, RACE_UNDEAD = 4 };

enum IconKind : std::uint8_t { ICON_CMD = 0, ICON_BUILDING = 1, ICON_UNIT = 2, ICON_ABILITY = 3, ICON_RESEARCH = 4 };

// The eight values of a command, in the order the key file lists them when written.
enum class Field : int { Hotkey, Tip, UnHotkey, UnTip, ResearchHotkey, ResearchTip, ReviveTip, AwakenTip };
constexpr int kFieldCount = 8;

struct FieldInfo {
    Field field;
    const char* keyRead;     // name looked up in the file (matched ignoring ASCII case)
    const char* keyWritten;  // name the editor writes
    std::size_t capacity;    // bytes including the terminator: a value holds at most capacity - 1 bytes
    bool upperCased;         // hot-key lists are upper-cased after reading
};

// Indexed by Field.
inline constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {Field::Hotkey, "Hotkey", "HotKey", 10, true},
    {Field::Tip, "Tip", "Tip", 256, false},
    {Field::UnHotkey, "UnHotkey", "UnHotKey", 10, true},
    {Field::UnTip, "UnTip", "UnTip", 256, false},
    {Field::ResearchHotkey, "ResearchHotkey", "ResearchHotKey", 10, true},
    {Field::ResearchTip, "ResearchTip", "ResearchTip", 128, false},
    {Field::ReviveTip, "ReviveTip", "ReviveTip", 128, false},
    {Field::AwakenTip, "AwakenTip", "AwakenTip", 128, false},
}};

inline constexpr const FieldInfo& fieldInfo(Field f) { return kFields[static_cast<int>(f)]; }

// Where a command's buttons stand: its button on the cards that show it, its second face (the un-hot button), and
// its button on a hero's learn card. The key file gives each as "X,Y": column 0-3, row 0-2.
enum class Position : int { Button, Unbutton, Research };
constexpr int kPositionCount = 3;
constexpr std::int8_t kNoPosition = -1;  // the file gives none (or none that is a card position): the default holds

struct PositionInfo {
    Position position;
    const char* key;  // looked up ignoring ASCII case, written as spelled here
};

// Indexed by Position.
inline constexpr std::array<PositionInfo, kPositionCount> kPositions{{
    {Position::Button, "Buttonpos"},
    {Position::Unbutton, "Unbuttonpos"},
    {Position::Research, "Researchbuttonpos"},
}};

struct CommandRecord {
    int iconNumber = -1;          // command whose picture this button shows, -1 for none
    std::uint8_t race = RACE_GLOBAL;
    std::uint8_t iconKind = ICON_CMD;
    std::string commandId;        // equals sectionName
    std::string displayName;      // Chinese name, UTF-8: only ever shown, never written to the key file
    std::string englishName;      // the game's English name, ASCII, shown instead in English
    std::string sectionName;      // section of this button in the key file
    std::array<std::string, kFieldCount> values;  // GBK bytes as in the key file, each within its capacity
    std::array<std::int8_t, kPositionCount> positions{kNoPosition, kNoPosition, kNoPosition};  // slot: row * 4 + column
    bool modified = false;

    const std::string& name(Language language) const {
        return language == Language::English ? englishName : displayName;
    }

    bool operator==(const CommandRecord&) const = default;

    std::string& value(Field f) { return values[static_cast<int>(f)]; }
    const std::string& value(Field f) const { return values[static_cast<int>(f)]; }

    std::int8_t& position(Position p) { return positions[static_cast<int>(p)]; }
    std::int8_t position(Position p) const { return positions[static_cast<int>(p)]; }
};

}  // namespace keycard
