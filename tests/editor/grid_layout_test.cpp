#include "editor/grid_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "catalog/command_catalog.h"
#include "check/catalog_clashes.h"
#include "support/temp_dir.h"

namespace keycard {
namespace {

const CommandRecord& Find(const HotkeyTable& table, std::string_view id) {
    for (const CommandRecord& record : table) {
        if (record.commandId == id) return record;
    }
    throw std::runtime_error("no command " + std::string(id));
}

std::string Describe(const std::vector<CardClash>& clashes, const HotkeyTable& table) {
    std::string text;
    for (const CardClash& clash : clashes) text += DescribeClash(clash, table) + "\n";
    return text;
}

GridKeys Grid(std::string_view text) {
    std::string problem;
    const std::optional<GridKeys> keys = ParseGridLayout(text, problem);
    EXPECT_TRUE(keys.has_value()) << problem;
    return keys.value_or(GridKeys{});
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ParseGridLayoutTest, PresetsAndCustomKeys) {
    const struct {
        std::string_view text;
        std::string_view keys;
    } cases[] = {
        {"qwerty", "QWERASDFZXCV"},
        {"QWERTZ", "QWERASDFYXCV"},
        {"azerty", "AZERQSDFWXCV"},
        {"qwerasdfzxc1", "QWERASDFZXC1"},
    };
    for (const auto& c : cases) {
        const GridKeys keys = Grid(c.text);
        EXPECT_EQ(std::string_view(keys.data(), keys.size()), c.keys) << c.text;
    }
}

TEST(ParseGridLayoutTest, RefusesBadGrids) {
    for (std::string_view text : {"dvorak", "QWERASDFZXC", "QWERASDFZXCVB", "QWERASDFZXCQ", "QWERASDFZXC-", "",
                                  "qwerasdfzxcq"}) {
        std::string problem;
        EXPECT_FALSE(ParseGridLayout(text, problem).has_value()) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

TEST(ApplyGridLayoutTest, EveryPresetLeavesNoClashOnTheDefaults) {
    for (std::string_view preset : {"qwerty", "qwertz", "azerty"}) {
        HotkeyTable table = CommandCatalog();
        EXPECT_GT(ApplyGridLayout(table, Grid(preset)), 0);
        EXPECT_EQ(Describe(FindAllClashes(table), table), "") << preset;
    }
}

// The files' own positions put some buttons in one slot (the game then shows one of them); back at the defaults,
// no card is left with a clash.
TEST(ApplyGridLayoutTest, EveryPresetLeavesNoClashOnRealFilesOnceThePositionsAreReset) {
    for (std::string_view file :
         {"zxcv-grid.txt", "azerty-grid.txt", "qweasy-grid.txt", "zh-cn.txt", "zh-cn-gbk.txt", "spark-ne.txt"}) {
        for (std::string_view preset : {"qwerty", "qwertz", "azerty"}) {
            HotkeyTable table = LoadHotkeyTable(std::string(KEYCARD_FIXTURES) + "/real/" + std::string(file));
            ApplyGridLayout(table, Grid(preset), {.resetPositions = true});
            EXPECT_EQ(Describe(FindAllClashes(table), table), "") << file << " " << preset;
        }
    }
}

TEST(ApplyGridLayoutTest, KeysFollowTheSlots) {
    HotkeyTable table = CommandCatalog();
    ApplyGridLayout(table, Grid("qwerty"));
    const struct {
        std::string_view id;
        Field list;
        std::string_view keys;
    } cases[] = {
        {"CmdMove", Field::Hotkey, "Q"},           // slot 0 of every unit
        {"hpea", Field::Hotkey, "Q"},              // Town Hall, slot 0
        {"Rhme", Field::Hotkey, "Q,Q,Q"},          // a three-level research keeps its three levels
        {"AHbz", Field::Hotkey, "Z"},              // Archmage, slot 8
        {"AHbz", Field::ResearchHotkey, "Q"},      // learned from the top row, same column
        {"AHmt", Field::ResearchHotkey, "R"},      // slot 11
        {"AHab", Field::Hotkey, ""},               // a passive ability gets no hot key
        {"AHab", Field::ResearchHotkey, "E"},      // but is learned from its column's top-row key
        {"Alam", Field::Hotkey, "V"},              // Sacrificial Pit slot 0 would clash with the Acolyte's Move
        {"CmdCancel", Field::Hotkey, "512"},       // Escape stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(table, c.id).value(c.list), c.keys) << c.id;
    }
    EXPECT_TRUE(Find(table, "AHbz").modified);
    EXPECT_FALSE(Find(table, "CmdCancel").modified);
}

TEST(ApplyGridLayoutTest, TipsFollowTheKeysUnlessKept) {
    HotkeyTable table = CommandCatalog();
    ApplyGridLayout(table, Grid("qwerty"));
    EXPECT_EQ(Find(table, "CmdMove").value(Field::Tip), "Move -- (|cffffcc00Q|r)");
    EXPECT_EQ(Find(table, "Rhme").value(Field::Tip),
              "Upgrade to Iron Forged Swords -- (|cffffcc00Q|r),Upgrade to Steel Forged Swords -- (|cffffcc00Q|r),"
              "Upgrade to Mithril Forged Swords -- (|cffffcc00Q|r)");
    EXPECT_EQ(Find(table, "AHbz").value(Field::ResearchTip), "Learn Blizzard - [|cffffcc00Level %d|r] -- (|cffffcc00Q|r)");

    HotkeyTable kept = CommandCatalog();
    ApplyGridLayout(kept, Grid("qwerty"), {.keepTips = true});
    EXPECT_EQ(Find(kept, "CmdMove").value(Field::Hotkey), "Q");
    EXPECT_EQ(Find(kept, "CmdMove").value(Field::Tip), Find(CommandCatalog(), "CmdMove").value(Field::Tip));
}

// The bytes of a text that are no ASCII: its Chinese, which a grid must leave as it is.
std::string NonAscii(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) kept += c;
    }
    return kept;
}

TEST(ApplyGridLayoutTest, AChinesePlayersTipsStayChineseInEitherEncoding) {
    const std::string real = std::string(KEYCARD_FIXTURES) + "/real/";
    const HotkeyTable gbk = LoadHotkeyTable(real + "zh-cn-gbk.txt");
    HotkeyTable laidOut = gbk;
    ASSERT_GT(ApplyGridLayout(laidOut, Grid("qwerty")), 100);
    int chinese = 0;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        for (Field tip : {Field::Tip, Field::UnTip, Field::ResearchTip, Field::ReviveTip, Field::AwakenTip}) {
            const std::string& before = gbk[i].value(tip);
            chinese += !NonAscii(before).empty();
            EXPECT_EQ(NonAscii(laidOut[i].value(tip)), NonAscii(before)) << gbk[i].sectionName;
        }
    }
    EXPECT_GT(chinese, 300);
    EXPECT_EQ(Find(laidOut, "CmdStop").value(Field::Tip), "|cffffcc00W|r\xCD\xA3\xD6\xB9");  // 停止
    // The default has no un-tip for Gather here; the file's follows the key all the same.
    const CommandRecord& gather = Find(laidOut, "Aaha");
    ASSERT_FALSE(gather.value(Field::UnHotkey).empty());
    EXPECT_NE(gather.value(Field::UnTip).find("|cffffcc00" + gather.value(Field::UnHotkey) + "|r"), std::string::npos)
        << gather.value(Field::UnTip);

    // The same file in UTF-8 comes out as the same text.
    HotkeyTable utf8 = LoadHotkeyTable(real + "zh-cn.txt");
    ApplyGridLayout(utf8, Grid("qwerty"), {}, TextEncoding::Utf8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        for (int f = 0; f < kFieldCount; ++f) {
            EXPECT_EQ(ConvertText(utf8[i].values[f], TextEncoding::Utf8, TextEncoding::Gbk), laidOut[i].values[f])
                << utf8[i].sectionName << " " << kFields[f].keyRead;
        }
    }
}

TEST(ApplyGridLayoutTest, KeysTheFileGivesAButtonWithoutDefaultKeysMoveToo) {
    testing::TempDir dir;
    // Slow has an un-hot key by default; Move has none, and a real file may give it one.
    const std::string path = dir.Write("customkeys.txt", "[CmdMove]\r\nUnhotkey=M\r\n");
    HotkeyTable table = LoadHotkeyTable(path);
    ApplyGridLayout(table, Grid("qwerty"));
    EXPECT_EQ(Find(table, "CmdMove").value(Field::UnHotkey), "Q");
    EXPECT_EQ(Find(CommandCatalog(), "CmdMove").value(Field::UnHotkey), "");
}

TEST(ApplyGridLayoutTest, SavingKeepsEveryOtherLineOfARealFile) {
    testing::TempDir dir;
    const std::string original = ReadAll(std::string(KEYCARD_FIXTURES) + "/real/spark-ne.txt");
    const std::string path = dir.Write("customkeys.txt", original);
    HotkeyTable table = LoadHotkeyTable(path);
    ApplyGridLayout(table, Grid("azerty"));
    ASSERT_EQ(SaveHotkeyTable(table, path), std::nullopt);

    // Every line that holds no hot key or tip value is still there, in order.
    std::istringstream before(original);
    const std::string saved = ReadAll(path);
    std::size_t at = 0;
    for (std::string line; std::getline(before, line);) {
        const std::string key = line.substr(0, line.find('='));
        bool value = false;
        for (const FieldInfo& info : kFields) {
            std::string a = key, b = info.keyRead;
            for (char& ch : a) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            for (char& ch : b) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            value = value || (line.find('=') != std::string::npos && a == b);
        }
        if (value) continue;
        const std::size_t found = saved.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
}

}  // namespace
}  // namespace keycard

namespace keycard {
namespace {

// The slot whose key a position gives, row by row.
char KeyAt(const GridKeys& keys, int slot) { return slot >= 0 ? keys[slot] : '\0'; }

TEST(ApplyGridLayoutTest, KeysFollowTheFilesPositionsOnAllThreeCards) {
    HotkeyTable table = CommandCatalog();
    auto place = [&](std::string_view id, Position kind, int slot) {
        table[FindCommandBySection(id).value()].position(kind) = static_cast<std::int8_t>(slot);
    };
    place("CmdMove", Position::Button, 8);
    place("Aslo", Position::Button, 1);
    place("Aslo", Position::Unbutton, 2);
    place("AHbz", Position::Research, 5);
    ApplyGridLayout(table, Grid("qwerty"));
    EXPECT_EQ(Find(table, "CmdMove").value(Field::Hotkey), "Z");
    EXPECT_EQ(Find(table, "Aslo").value(Field::Hotkey), "W");
    EXPECT_EQ(Find(table, "Aslo").value(Field::UnHotkey), "E");
    EXPECT_EQ(Find(table, "AHbz").value(Field::ResearchHotkey), "S");

    ApplyGridLayout(table, Grid("qwerty"), {.resetPositions = true});
    EXPECT_EQ(Find(table, "CmdMove").value(Field::Hotkey), "Q");
    EXPECT_EQ(Find(table, "CmdMove").position(Position::Button), kNoPosition);
    EXPECT_EQ(Find(table, "AHbz").value(Field::ResearchHotkey), "Q");
}

// A grid file laid out again on its own grid: every hot key that matched its slot stays, the one that didn't is
// mended, and second faces left at the default key take the key of their slot.
TEST(ApplyGridLayoutTest, AGridFilesOwnLayoutKeepsEveryKeyThatMatchesItsSlot) {
    const std::string path = std::string(KEYCARD_FIXTURES) + "/real/qweasy-grid.txt";
    const GridKeys keys = Grid("qwertz");
    const HotkeyTable before = LoadHotkeyTable(path);
    HotkeyTable table = before;
    ApplyGridLayout(table, keys);
    int matching = 0;
    for (int c = 0; c < kCommandCount; ++c) {
        const std::string& hotkey = before[c].value(Field::Hotkey);
        const int slot = before[c].position(Position::Button);
        if (slot == kNoPosition || hotkey.size() != 1 || hotkey[0] != KeyAt(keys, slot)) continue;
        ++matching;
        EXPECT_EQ(table[c].value(Field::Hotkey), hotkey) << before[c].sectionName;
    }
    EXPECT_GT(matching, 300);
    EXPECT_EQ(Find(table, "Adsm").value(Field::Hotkey), "W");  // the file's one key off its slot (1,0)
    EXPECT_EQ(Find(table, "Aslo").value(Field::UnHotkey), "Q");  // Unbuttonpos=0,0 with the default W
}

}  // namespace
}  // namespace keycard
