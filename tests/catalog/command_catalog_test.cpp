/*
 * Checks the built-in command catalog row by row against fixed expectations: identity and naming,
 * race blocks, button kinds, icon sharing, hot key and tip shapes, colour runs in tips, and
 * lookups by section name. Small helpers read a row through CommandCatalog() by its command
 * number, split comma lists, pull single-letter colour runs out of tip text and collect the
 * numbers of rows that meet a predicate. Many expected counts and sets are exact, so changing any
 * default row means updating every count and set here that the row falls into.
 */
#include "catalog/command_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace keycard {
namespace {

// Colour prefix that tips put before the marked hot key letter; MarksKey and the level suffix
// checks compare against it.
const std::string kGold = "|cffffcc00";
// Full auto-cast hint as it appears in un-tips, without a closing "|r"; tests append the closer
// themselves where a row has one.
const std::string kAutoCast = "|cffc3dbffRight-click to activate auto-casting.";

// Rows are fetched with at(), so a number outside the catalog throws instead of reading past the
// end.
const CommandRecord& Row(int n) { return CommandCatalog().at(n); }
const std::string& Value(int n, Field f) { return Row(n).value(f); }

// Splits at every comma and always returns at least one piece: "" gives {""}, "S,S,S" gives three
// "S", and "a," gives {"a", ""}. A tip with a comma inside its own text therefore splits into more
// pieces than it has levels.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(list.substr(start, comma - start));
    parts.push_back(list.substr(start));
    return parts;
}

// Every one-character colour run "|cAARRGGBB" X "|r" in a text, whatever its colour.
std::vector<std::string> SingleLetterCodes(const std::string& text) {
    std::vector<std::string> codes;
    // The search restarts one past each hit, so every "|c" is tried. A match is "|c", eight colour
    // digits, one character and "|r" at offsets 11–12, 13 characters in all. In
    // "R|cffffcc00e|rturn" the run starting at 1 is taken, while "|cffffcc00ESC|r" and
    // "|cffffcc00Level 1|r]" are not, because offset 11 is not "|r".
    for (std::size_t at = text.find("|c"); at != std::string::npos; at = text.find("|c", at + 1)) {
        if (at + 13 <= text.size() && text.compare(at + 11, 2, "|r") == 0) codes.push_back(text.substr(at, 13));
    }
    return codes;
}

// Casting to unsigned char keeps toupper defined for bytes above 0x7f.
bool SameLetter(char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b)); }

// The hot key's letter, in either case, in gold.
bool MarksKey(const std::string& code, char key) { return code.starts_with(kGold) && SameLetter(code[10], key); }

// A research tip with a "%d" placeholder marks a row with levels; the tip pieces of such rows must
// then end in their level number.
bool HasLevels(int n) { return Value(n, Field::ResearchTip).find("%d") != std::string::npos; }
// Auto-cast rows are recognised only by their un-tip starting with the colour prefix of kAutoCast,
// whatever follows it.
bool IsAutoCast(int n) { return Value(n, Field::UnTip).starts_with("|cffc3dbff"); }

// Returns the numbers of all commands in [0, kCommandCount) for which pred holds, in ascending
// order, so results compare directly with set literals and work with set_difference and includes.
template <typename Pred>
std::set<int> RowsWhere(Pred pred) {
    std::set<int> rows;
    for (int n = 0; n < kCommandCount; ++n)
        if (pred(n)) rows.insert(n);
    return rows;
}

// Every row must carry its section name as its command id, non-empty names in both languages, an
// unmodified flag, and must be found again at its own number.
TEST(CommandCatalog, HasEveryCommandOnceWithItsIdentity) {
    ASSERT_EQ(CommandCatalog().size(), static_cast<std::size_t>(kCommandCount));
    std::set<std::string> lowerNames;
    for (int n = 0; n < kCommandCount; ++n) {
        const CommandRecord& r = Row(n);
        SCOPED_TRACE(r.sectionName);
        EXPECT_EQ(r.commandId, r.sectionName);
        EXPECT_FALSE(r.displayName.empty());
        EXPECT_FALSE(r.englishName.empty());
        EXPECT_TRUE(std::all_of(r.englishName.begin(), r.englishName.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            << r.englishName;
        EXPECT_EQ(r.name(Language::English), r.englishName);
        EXPECT_EQ(r.name(Language::Chinese), r.displayName);
        EXPECT_FALSE(r.modified);
        // Lower-casing before the insert makes uniqueness case-insensitive, matching
        // FindCommandBySection, which ignores case; two sections differing only in case could not
        // both be looked up.
        std::string lower = r.sectionName;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(lowerNames.insert(lower).second) << "section name not unique ignoring case";
        EXPECT_EQ(FindCommandBySection(r.sectionName), n);
    }
}

TEST(CommandCatalog, RacesFollowTheNumberBlocks) {
    for (int n = 0; n < kCommandCount; ++n) {
        // Rows are grouped by race in contiguous number blocks: 0–23 global, 24–108 human, 109–191
        // orc, 192–284 night elf, 285 onward undead. Inserting a row shifts every later boundary.
        const int race = n <= 23 ? RACE_GLOBAL : n <= 108 ? RACE_HUMAN : n <= 191 ? RACE_ORC : n <= 284 ? RACE_NE : RACE_UNDEAD;
        EXPECT_EQ(Row(n).race, race) << n;
    }
}

TEST(CommandCatalog, ButtonKindsFollowTheIdentifiers) {
    std::array<int, 5> counts{};
    for (int n = 0; n < kCommandCount; ++n) {
        const std::string& id = Row(n).sectionName;
        // Rows 0–16 are unit kind whatever their identifier. From 17 on, an identifier starting
        // with 'A' or one of the four listed exceptions is an ability and one starting with 'R' is
        // research; every other row stays unit kind. Row 17, "Ahar", is the first row the rule
        // reaches.
        int kind = ICON_UNIT;
        if (n > 16 && (id[0] == 'A' || id == "Slo2" || id == "uzg1" || id == "uzg2" || id == "ubsp")) kind = ICON_ABILITY;
        if (n > 16 && id[0] == 'R') kind = ICON_RESEARCH;
        EXPECT_EQ(Row(n).iconKind, kind) << id;
        ++counts.at(Row(n).iconKind);
    }
    // Counts are indexed by iconKind itself; only three kinds occur, and their 140 + 183 + 80 rows
    // add up to 403, the whole catalog.
    EXPECT_EQ(counts, (std::array<int, 5>{0, 0, 140, 183, 80}));
}

TEST(CommandCatalog, IconTableHasOwnersSharersAndNone) {
    int own = 0, sharers = 0;
    std::set<int> none;
    for (int n = 0; n < kCommandCount; ++n) {
        // IconOwner(n) is -1 when a command has no picture, n when it has its own, and another
        // command's number when it borrows that one's picture; the row's iconNumber must agree.
        const int owner = IconOwner(n);
        EXPECT_EQ(owner, Row(n).iconNumber);
        if (owner == -1) none.insert(n);
        else if (owner == n) ++own;
        else {
            ++sharers;
            // Borrowing is one level deep: the lender must own its picture, so a lookup never has
            // to follow a chain.
            EXPECT_EQ(IconOwner(owner), owner) << n << " borrows from a command without its own picture";
        }
    }
    // 352 owners, 46 sharers and 5 commands without a picture cover all 403 rows; pictures_test
    // expects the same 352 owners.
    EXPECT_EQ(own, 352);
    EXPECT_EQ(sharers, 46);
    EXPECT_EQ(none, (std::set<int>{3, 8, 9, 10, 11}));
    for (int gatherer : {18, 235, 291}) EXPECT_EQ(IconOwner(gatherer), 17);
    EXPECT_EQ(IconOwner(26), 71);
    // Numbers outside the catalog give -1 rather than failing.
    EXPECT_EQ(IconOwner(-1), -1);
    EXPECT_EQ(IconOwner(kCommandCount), -1);
}

TEST(CommandCatalog, HotkeyShapes) {
    int single = 0, three = 0, two = 0, escape = 0;
    std::set<int> empty;
    for (int n = 0; n < kCommandCount; ++n) {
        const std::string& key = Value(n, Field::Hotkey);
        // "512" is the hot key of rows whose tip reads "Cancel (ESC)"; it is the only
        // multi-character key that is not a letter list.
        if (key == "512") ++escape;
        else if (key.empty()) empty.insert(n);
        else if (key.size() == 1) ++single;
        else if (key.size() == 5) ++three;
        else if (key.size() == 3) ++two;
        // Letter lists occur only on research rows, one entry per upgrade level, and each entry
        // repeats the first letter.
        if (key.size() > 1 && key != "512") {
            EXPECT_EQ(Row(n).iconKind, ICON_RESEARCH) << n;
            for (const std::string& k : Split(key)) EXPECT_EQ(k, key.substr(0, 1)) << n;
        }
        // Apart from "512", each non-empty entry of the hot key, un-hot key and research hot key
        // lists must be one upper-case letter.
        for (Field f : {Field::Hotkey, Field::UnHotkey, Field::ResearchHotkey})
            for (const std::string& k : Split(Value(n, f)))
                if (!k.empty() && k != "512") {
                    EXPECT_TRUE(k.size() == 1 && std::isupper(static_cast<unsigned char>(k[0]))) << n;
                }
    }
    // 358 + 17 + 10 + 4 plus the 14 empty rows again total 403, so every hot key has one of these
    // shapes.
    EXPECT_EQ(single, 358);
    EXPECT_EQ(three, 17);
    EXPECT_EQ(two, 10);
    EXPECT_EQ(escape, 4);
    EXPECT_EQ(empty, (std::set<int>{97, 102, 107, 173, 188, 190, 267, 272, 277, 353, 360, 366, 381, 385}));
    // Rows without a hot key still have a research hot key, like row 97, whose aura has only a
    // learn key.
    for (int n : empty) EXPECT_FALSE(Value(n, Field::ResearchHotkey).empty()) << n;
}

TEST(CommandCatalog, SecondFacesAndResearchCounts) {
    const auto unHotkey = RowsWhere([](int n) { return !Value(n, Field::UnHotkey).empty(); });
    const auto unTip = RowsWhere([](int n) { return !Value(n, Field::UnTip).empty(); });
    EXPECT_EQ(unHotkey.size(), 43u);
    EXPECT_EQ(unTip.size(), 47u);
    std::set<int> tipOnly;
    std::set_difference(unTip.begin(), unTip.end(), unHotkey.begin(), unHotkey.end(), std::inserter(tipOnly, tipOnly.end()));
    // Four rows have an un-tip without an un-hot key; all four are among the auto-cast rows
    // checked below, and every row with an un-hot key also has an un-tip.
    EXPECT_EQ(tipOnly, (std::set<int>{284, 354, 370, 399}));
    EXPECT_TRUE(std::includes(unTip.begin(), unTip.end(), unHotkey.begin(), unHotkey.end()));

    const auto research = RowsWhere([](int n) { return !Value(n, Field::ResearchHotkey).empty(); });
    // Research hot key and research tip always come together. Of the 84 research rows, 63 have
    // levels and the listed 21 do not.
    EXPECT_EQ(research, RowsWhere([](int n) { return !Value(n, Field::ResearchTip).empty(); }));
    EXPECT_EQ(research.size(), 84u);
    EXPECT_EQ(RowsWhere(HasLevels).size(), 63u);
    EXPECT_EQ(RowsWhere([&](int n) { return research.count(n) && !HasLevels(n); }),
              (std::set<int>{93, 98, 103, 108, 175, 180, 185, 190, 268, 273, 278, 283, 357, 362, 367, 372, 377, 382, 387, 396, 402}));
}

TEST(CommandCatalog, AutoCastHintsKeepTheirExactForms) {
    // These sets pin the auto-cast hints byte for byte: most rows end the hint with one "|r", five
    // repeat the colour prefix and close twice, seven have no closer, and row 302 repeats the
    // prefix without closing. Rewriting any of them into another form fails this test.
    const std::set<int> doubledAndClosedTwice{218, 262, 339, 340, 342};
    const std::set<int> unclosed{284, 292, 322, 326, 334, 354, 370};
    EXPECT_EQ(RowsWhere(IsAutoCast), (std::set<int>{19, 32, 33, 42, 46, 151, 168, 218, 234, 244, 256, 259, 262, 276,
                                                    284, 292, 302, 322, 326, 334, 339, 340, 342, 354, 370, 376, 399}));
    for (int n : RowsWhere(IsAutoCast)) {
        std::string expected = kAutoCast + "|r";
        if (doubledAndClosedTwice.count(n)) expected = "|cffc3dbff" + kAutoCast + "|r|r";
        if (unclosed.count(n)) expected = kAutoCast;
        // Row 302 is in neither set, so its form is assigned last.
        if (n == 302) expected = "|cffc3dbff" + kAutoCast;
        EXPECT_EQ(Value(n, Field::UnTip), expected) << n;
    }
}

TEST(CommandCatalog, SecondFaceTipsOfTheOtherRows) {
    const std::vector<std::pair<int, std::string>> tips = {
        {17, "R|cffffcc00e|rturn Resources"}, {18, "R|cffffcc00e|rturn Resources"}, {28, "Stop |cffffcc00D|refend"},
        {38, "Back to |cffffcc00W|rork"}, {39, "Back to |cffffcc00W|rork"}, {103, "Deactivate A|cffffcc00v|ratar"},
        {106, "Deactivate |cffffcc00D|rivine Shield"}, {160, "Ethereal |cffffcc00F|rorm"}, {161, "Corporeal |cffffcc00F|rorm"},
        {193, "Up|cffffcc00r|root"}, {199, "|cffffcc00U|rnload All"}, {248, "Night Elf |cffffcc00F|rorm"},
        {258, "Night Elf |cffffcc00F|rorm"}, {261, "Stop Mana |cffffcc00F|rlare"}, {266, "Deactivate Immo|cffffcc00l|ration"},
        {303, "Un|cffffcc00b|rurrow"}, {305, "Gargoyle |cffffcc00F|rorm"}, {355, "Un|cffffcc00b|rurrow"},
        {356, "Un|cffffcc00b|rurrow"}, {374, "Deactivate Ma|cffffcc00n|ra Shield"},
    };
    // The 47 un-tips minus the 27 auto-cast hints leave exactly the 20 listed here, so a new
    // un-tip must also be added to this list.
    EXPECT_EQ(RowsWhere([](int n) { return !Value(n, Field::UnTip).empty() && !IsAutoCast(n); }).size(), tips.size());
    for (const auto& [n, tip] : tips) EXPECT_EQ(Value(n, Field::UnTip), tip) << n;
}

TEST(CommandCatalog, HeroButtonsReviveAndAwakenWithTheSameText) {
    const std::vector<std::pair<int, std::string>> heroes = {
        {89, "Revive |cffffcc00B|rlood Mage"}, {94, "Revive |cffffcc00A|rrchmage"}, {99, "Revive |cffffcc00M|rountain King"},
        {104, "Revive Pa|cffffcc00l|radin"}, {171, "Revive |cffffcc00B|rlademaster"}, {176, "Revive |cffffcc00F|rar Seer"},
        {181, "Revive Shadow |cffffcc00H|runter"}, {186, "Revive |cffffcc00T|rauren Chieftain"},
        {264, "Revive |cffffcc00D|remon Hunter"}, {269, "Revive |cffffcc00K|reeper of the Grove"},
        {274, "Revive |cffffcc00P|rriestess of the Moon"}, {279, "Revive |cffffcc00W|rarden"},
        {351, "Revive |cffffcc00C|rrypt Lord"}, {358, "Revive |cffffcc00D|reath Knight"}, {363, "Revive Dr|cffffcc00e|radlord"},
        {368, "Revive |cffffcc00L|rich"}, {373, "Revive Na|cffffcc00g|ra Sea Witch"}, {378, "Revive P|cffffcc00i|rt Lord"},
        {383, "Revive Pa|cffffcc00n|rdaren Brewmaster"}, {392, "Revive Bea|cffffcc00s|rtmaster"},
        {398, "Revive Dark |cffffcc00R|ranger"},
    };
    // Only the 21 hero rows have revive or awaken tips, and for each hero both are the same text.
    EXPECT_EQ(RowsWhere([](int n) { return !Value(n, Field::ReviveTip).empty() || !Value(n, Field::AwakenTip).empty(); }).size(),
              heroes.size());
    for (const auto& [n, tip] : heroes) {
        EXPECT_EQ(Value(n, Field::ReviveTip), tip) << n;
        EXPECT_EQ(Value(n, Field::AwakenTip), tip) << n;
        EXPECT_EQ(Row(n).iconKind, ICON_UNIT) << n;
        // The plain tip swaps the 7-character "Revive " for "Summon ": "Revive
        // |cffffcc00A|rrchmage" gives "Summon |cffffcc00A|rrchmage".
        EXPECT_EQ(Value(n, Field::Tip), "Summon " + tip.substr(7)) << n;
    }
}

// One fully spelled row. A brace list shorter than kFieldCount leaves the remaining values empty,
// so each case also asserts that its unlisted fields are empty.
struct FullRow {
    int number;
    int iconNumber, race, kind;
    std::string section, displayName;
    std::array<std::string, kFieldCount> values;
};

TEST(CommandCatalog, TellingRowsMatchByteForByte) {
    // Each Blizzard level piece reads "|cffffcc00B|rlizzard - [|cffffcc00Level N|r]"; the gold
    // "Level" run is longer than one letter, so only the B counts as a hot key mark.
    const std::string blizzard = kGold + "B|rlizzard - [" + kGold + "Level ";
    const std::string brilliance = "Brilliance Aura - [" + kGold + "Level ";
    // Positions in each values list follow Field order: hot key, tip, un-hot key, un-tip, research
    // hot key, research tip, revive tip, awaken tip, as rows 94 and 103 show.
    const std::vector<FullRow> rows = {
        {0, 0, RACE_GLOBAL, ICON_UNIT, "CmdMove", "移动", {"M", "|cffffcc00M|rove"}},
        {8, -1, RACE_GLOBAL, ICON_UNIT, "CmdCancel", "取消", {"512", "Cancel (|cffffcc00ESC|r)"}},
        {17, 17, RACE_GLOBAL, ICON_ABILITY, "Ahar", "采集", {"G", "|cffffcc00G|rather", "E", "R|cffffcc00e|rturn Resources"}},
        {19, 19, RACE_GLOBAL, ICON_ABILITY, "Arep", "修理", {"R", "|cffffcc00R|repair", "R", kAutoCast + "|r"}},
        {26, 71, RACE_HUMAN, ICON_ABILITY, "Aclf", "迷雾", {"C", "|cffffcc00C|rloud"}},
        {52, 52, RACE_HUMAN, ICON_RESEARCH, "Rhme", "近身攻击",
         {"S,S,S", "Upgrade to Iron Forged |cffffcc00S|rwords,Upgrade to Steel Forged |cffffcc00S|rwords,"
                   "Upgrade to Mithril Forged |cffffcc00S|rwords"}},
        {94, 94, RACE_HUMAN, ICON_UNIT, "Hamg", "大法师",
         {"A", "Summon |cffffcc00A|rrchmage", "", "", "", "", "Revive |cffffcc00A|rrchmage", "Revive |cffffcc00A|rrchmage"}},
        {95, 95, RACE_HUMAN, ICON_ABILITY, "AHbz", "暴风雪",
         {"B", blizzard + "1|r]," + blizzard + "2|r]," + blizzard + "3|r]", "", "", "B",
          "Learn |cffffcc00B|rlizzard - [|cffffcc00Level %d|r]"}},
        {97, 97, RACE_HUMAN, ICON_ABILITY, "AHab", "辉煌光环",
         {"", brilliance + "1|r]," + brilliance + "2|r]," + brilliance + "3|r]", "", "", "R",
          "Learn B|cffffcc00r|rilliance Aura - [|cffffcc00Level %d|r]"}},
        {103, 103, RACE_HUMAN, ICON_ABILITY, "AHav", "天神下凡",
         {"V", "Activate A|cffffcc00v|ratar", "V", "Deactivate A|cffffcc00v|ratar", "V", "Learn A|cffffcc00v|ratar"}},
        {248, 248, RACE_NE, ICON_ABILITY, "Abrf", "熊形态", {"F", "Bear |cffffcc00F|rorm", "F", "Night Elf |cffffcc00F|rorm"}},
        {387, 387, RACE_UNDEAD, ICON_ABILITY, "ANef", "风、地、火",
         {"E", "Storm, |cffffcc00E|rarth, And Fire", "", "", "E", "Learn Storm, |cffffcc00E|rarth, And Fire"}},
    };
    for (const FullRow& expected : rows) {
        const CommandRecord& r = Row(expected.number);
        SCOPED_TRACE(expected.section);
        EXPECT_EQ(r.iconNumber, expected.iconNumber);
        EXPECT_EQ(r.race, expected.race);
        EXPECT_EQ(r.iconKind, expected.kind);
        EXPECT_EQ(r.sectionName, expected.section);
        EXPECT_EQ(r.displayName, expected.displayName);
        EXPECT_EQ(r.values, expected.values);
    }
}

// Every tip names its hot key in gold, once per level text, and level texts carry their level.
TEST(CommandCatalog, EveryTipMarksItsHotkeyOnce) {
    for (int n = 0; n < kCommandCount; ++n) {
        SCOPED_TRACE(Row(n).sectionName);
        const std::string& key = Value(n, Field::Hotkey);
        const std::string& tip = Value(n, Field::Tip);
        // All escape rows share the one cancel tip.
        if (key == "512") {
            EXPECT_EQ(tip, "Cancel (|cffffcc00ESC|r)");
        } else if (n != 387) {
            const std::vector<std::string> keys = Split(key);
            const std::vector<std::string> pieces = Split(tip);
            // Levelled rows and row 117 have three tip pieces even with a single key; other rows
            // have one piece per key. With one key, keys[min(i, 0)] checks every piece against
            // that key.
            const std::size_t levels = HasLevels(n) || n == 117 ? 3 : keys.size();
            ASSERT_EQ(pieces.size(), levels);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const std::vector<std::string> codes = SingleLetterCodes(pieces[i]);
                if (key.empty()) {
                    EXPECT_TRUE(codes.empty()) << "a passive ability has no key to mark";
                } else {
                    // ASSERT ends the whole test on a piece with zero or several marks, since
                    // codes[0] would be invalid otherwise.
                    ASSERT_EQ(codes.size(), 1u) << pieces[i];
                    EXPECT_TRUE(MarksKey(codes[0], keys[std::min(i, keys.size() - 1)][0])) << pieces[i];
                }
                if (HasLevels(n)) {
                    EXPECT_TRUE(pieces[i].ends_with(" - [" + kGold + "Level " + std::to_string(i + 1) + "|r]")) << pieces[i];
                }
            }
        }
        // Research, second-face, revive and awaken tips each mark their own key: research and
        // un-tips use their own key fields, revive and awaken the main hot key.
        const std::pair<Field, const std::string&> marked[] = {
            {Field::ResearchTip, Value(n, Field::ResearchHotkey)},
            {Field::UnTip, Value(n, Field::UnHotkey)},
            {Field::ReviveTip, key},
            {Field::AwakenTip, key},
        };
        for (const auto& [field, markedKey] : marked) {
            const std::string& text = Value(n, field);
            if (text.empty()) continue;
            const std::vector<std::string> codes = SingleLetterCodes(text);
            // Auto-cast hints contain no single-letter run, since offset 11 of
            // "|cffc3dbffRight-click" is not "|r", so they mark no key.
            if (field == Field::UnTip && IsAutoCast(n)) {
                EXPECT_TRUE(codes.empty()) << text;
                continue;
            }
            ASSERT_EQ(codes.size(), 1u) << text;
            // Only the first letter is compared; an empty key string yields '\0', which no marked
            // letter matches.
            EXPECT_TRUE(MarksKey(codes[0], markedKey[0])) << text;
        }
        const std::string& researchTip = Value(n, Field::ResearchTip);
        if (!researchTip.empty()) {
            EXPECT_TRUE(researchTip.starts_with("Learn ")) << researchTip;
            if (HasLevels(n)) {
                // Levelled research tips end with one gold "Level %d" placeholder that serves
                // every level.
                EXPECT_TRUE(researchTip.ends_with(" - [" + kGold + "Level %d|r]")) << researchTip;
            }
        }
    }
}

TEST(CommandCatalog, DefaultsArePlainAsciiWithinCapacity) {
    for (int n = 0; n < kCommandCount; ++n) {
        for (const FieldInfo& info : kFields) {
            const std::string& value = Value(n, info.field);
            // Each value must stay strictly below its field's capacity and hold only printable
            // ASCII; Chinese display names are not among these fields.
            EXPECT_LT(value.size(), info.capacity) << n << " " << info.keyRead;
            for (unsigned char c : value) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << n << " " << info.keyRead;
        }
    }
}

TEST(CommandCatalog, FindsSectionsIgnoringCase) {
    // Lookups ignore case but are otherwise exact: no trimming, no prefix match, and an empty name
    // finds nothing.
    EXPECT_EQ(FindCommandBySection("cmdmove"), 0);
    EXPECT_EQ(FindCommandBySection("CMDMOVE"), 0);
    EXPECT_EQ(FindCommandBySection("ahbz"), 95);
    EXPECT_EQ(FindCommandBySection("ANCH"), 402);
    EXPECT_EQ(FindCommandBySection("xxxx"), std::nullopt);
    EXPECT_EQ(FindCommandBySection(""), std::nullopt);
    EXPECT_EQ(FindCommandBySection("CmdMove "), std::nullopt);
}

// The English names are the game's, taken from the tips without the verb of the action or the level list.
TEST(CommandCatalog, EnglishNamesAreTheGamesNames) {
    const struct {
        const char* section;
        const char* name;
    } cases[] = {{"hfoo", "Footman"},      {"htow", "Town Hall"},          {"AHbz", "Blizzard"},
                 {"Hamg", "Archmage"},     {"Rhss", "Control Magic"},      {"CmdCancelBuild", "Cancel Build"},
                 {"CmdCancel", "Cancel"},  {"hcas", "Upgrade to Castle"},  {"AEim", "Immolation"},
                 {"Rotr", "Troll Regeneration"}, {"ANef", "Storm, Earth, And Fire"}};
    // Dereferencing the optional requires each listed section to exist. The expected names have no
    // colour codes and, for levelled abilities like Blizzard, no level list, while commas inside a
    // name such as "Storm, Earth, And Fire" stay.
    for (const auto& c : cases) EXPECT_EQ(Row(*FindCommandBySection(c.section)).englishName, c.name) << c.section;
}

}  // namespace
}  // namespace keycard
