/*
 * Tests CommandEditor, which shows one CommandRecord in key and tip edits and writes them back.
 * The tests follow one order. Show comes first, then SetKey or EditTip. Next comes
 * LeaveHotKeyField, which returns whether the save should be enabled and, with automatic tips on,
 * rewrites the tips that key drives. Commit comes last: it stores changed values, sets modified
 * and reports whether anything changed. Each key is compared with its own place in the stored
 * comma list, tips must fit a byte room, and values the column cannot show survive until their
 * edits change.
 */
#include "editor/command_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "keyfile/value_lists.h"

namespace keycard {
namespace {

using H = HotKeyField;
using T = TipField;

CommandRecord Record(std::initializer_list<std::pair<Field, const char*>> values) {
    CommandRecord record;
    for (const auto& [field, text] : values) record.value(field) = text;
    return record;
}

const CommandRecord kMove = Record({{Field::Hotkey, "M"}, {Field::Tip, "|cffffcc00M|rove"}});

const CommandRecord kArchmage = Record({{Field::Hotkey, "A"},
                                        {Field::Tip, "Summon |cffffcc00A|rrchmage"},
                                        {Field::ReviveTip, "Revive |cffffcc00A|rrchmage"},
                                        {Field::AwakenTip, "Revive |cffffcc00A|rrchmage"}});

// Three level tips of 44 bytes each in one comma list, plus a research tip holding a %d
// placeholder. The third level's size is what the room tests below count on.
const CommandRecord kBlizzard = Record({{Field::Hotkey, "B"},
                                        {Field::Tip,
                                         "|cffffcc00B|rlizzard - [|cffffcc00Level 1|r],|cffffcc00B|rlizzard - "
                                         "[|cffffcc00Level 2|r],|cffffcc00B|rlizzard - [|cffffcc00Level 3|r]"},
                                        {Field::ResearchHotkey, "B"},
                                        {Field::ResearchTip, "Learn |cffffcc00B|rlizzard - [|cffffcc00Level %d|r]"}});

const CommandRecord kSwords = Record({{Field::Hotkey, "S,S,S"},
                                      {Field::Tip, "Iron |cffffcc00S|r,Steel |cffffcc00S|r,Mithril |cffffcc00S|r"}});

// Each step is compared with stored, not with the previous step. Going to W and then back to Q
// disables the save and restores the original tip. A lower-case 'v' is written upper-case into the
// code, and the red "own" suffix is never touched.
TEST(CommandEditor, LeavingRebuildsTipsOnlyForANewKey) {
    const CommandRecord stored = Record({{Field::Hotkey, "Q"}, {Field::Tip, "Quick |cffffcc00Q|r|cffff0000own|r"}});
    CommandEditor editor;
    editor.Show(stored);
    ASSERT_EQ(editor.key(H::etHotKey), 'Q');

    struct Step {
        int key;
        bool saveEnabled;
        const char* tip;
    };
    const Step steps[] = {
        {'Q', false, "Quick |cffffcc00Q|r|cffff0000own|r"},  // entered and left unchanged: the tip stays
        {'W', true, "Quick |cffffcc00W|r|cffff0000own|r"},   // a letter standing alone takes the new key
        {'Q', false, "Quick |cffffcc00Q|r|cffff0000own|r"},
        {'Q', false, "Quick |cffffcc00Q|r|cffff0000own|r"},
        {'v', true, "Quick |cffffcc00V|r|cffff0000own|r"},
    };
    for (const Step& step : steps) {
        editor.SetKey(H::etHotKey, step.key);
        EXPECT_EQ(editor.LeaveHotKeyField(H::etHotKey, true, stored), step.saveEnabled) << char(step.key);
        EXPECT_EQ(editor.readTip(T::etTip), step.tip) << char(step.key);
    }
}

// The tips follow the key from what they show: a player's own words stay, whatever their language.
TEST(CommandEditor, AutomaticTipsStartFromTheTipShown) {
    // Every case is stored with the key "S". A code already showing the left key in either case
    // stays as it is, so "q" survives leaving Q, but after W it is rebuilt as "Q". In "Stop", T is
    // found inside the word and coded in the word's case. W and Q are not found, so a note is
    // appended, and leaving Q replaces the W note.
    const struct {
        const char* tip;
        std::vector<int> keys;  // left one after the other
        const char* result;
    } cases[] = {
        {"|cffffcc00S|r\xCD\xA3\xD6\xB9", {'W'}, "|cffffcc00W|r\xCD\xA3\xD6\xB9"},  // 停止
        {"\xB9\xA5(|cffffcc00A|r)", {'Q'}, "\xB9\xA5(|cffffcc00Q|r)"},
        {"[|cffffcc00A|r] x", {'Q'}, "[|cffffcc00Q|r] x"},
        {"[|cffffcc00q|r] x", {'W', 'Q'}, "[|cffffcc00Q|r] x"},
        {"[|cffffcc00q|r] x", {'Q'}, "[|cffffcc00q|r] x"},
        // Inside a word the code moves as the default's does; the note it leaves is replaced, never doubled.
        {"|cffffcc00S|rtop", {'W', 'Q', 'T'}, "S|cffffcc00t|rop"},
        {"|cffffcc00S|rtop", {'W', 'Q'}, "Stop -- (|cffffcc00Q|r)"},
        {"\xCD\xA3\xD6\xB9", {'W'}, "\xCD\xA3\xD6\xB9"},  // no code: nothing to follow
    };
    for (const auto& c : cases) {
        const CommandRecord stored = Record({{Field::Hotkey, "S"}, {Field::Tip, c.tip}});
        CommandEditor editor;
        editor.Show(stored);
        for (int key : c.keys) {
            editor.SetKey(H::etHotKey, key);
            editor.LeaveHotKeyField(H::etHotKey, true, stored);
        }
        EXPECT_EQ(editor.readTip(T::etTip), c.result) << c.tip;
    }
}

TEST(CommandEditor, CommitKeepsAnUneditedColumnExactly) {
    // Own tips and malformed codes from a key file survive a commit with automatic tips on.
    const CommandRecord stored = Record({{Field::Hotkey, "Q"},
                                         {Field::Tip, "|cffffcc00x|\xb7\xef\xbb\xcb,|CFFFFCC00Q|Rtwo"},
                                         {Field::UnHotkey, "E"},
                                         {Field::UnTip, "|cffc3dbffRight-click to activate auto-casting."}});
    CommandRecord record = stored;
    CommandEditor editor;
    editor.Show(record);
    // The commit must leave the tip it did not edit byte for byte, upper-case code included. It
    // returns false and leaves modified clear.
    EXPECT_FALSE(editor.Commit(record, true));
    EXPECT_EQ(record.values, stored.values);
    EXPECT_FALSE(record.modified);
}

TEST(CommandEditor, ValuesTheColumnCannotShowSurviveUntilTheirEditsChange) {
    // A fourth level, an empty middle level and a key of several letters: shown cut, stored whole.
    const CommandRecord stored = Record({{Field::Hotkey, "W,W,W,W"}, {Field::Tip, "a,,c,d"}, {Field::UnHotkey, "512"}});
    CommandRecord record = stored;
    CommandEditor editor;
    editor.Show(record);
    // Committing twice shows that unchanged edits never drift the stored text. Once the first tip
    // is edited, the list is rebuilt from the shown levels alone: "z", the empty middle skipped,
    // then "c", with the fourth level "d" dropped, giving "z,c". The second commit then finds
    // nothing new.
    for (int commit = 0; commit < 2; ++commit) {
        EXPECT_FALSE(editor.Commit(record, true));
        EXPECT_EQ(record.values, stored.values);
        EXPECT_FALSE(record.modified);
    }

    editor.EditTip(T::etTip, RenderTip("z"));
    EXPECT_TRUE(editor.Commit(record, false));
    EXPECT_FALSE(editor.Commit(record, false));
    EXPECT_EQ(record.value(Field::Tip), "z,c");
    EXPECT_EQ(record.value(Field::Hotkey), "W,W,W,W") << "the keys were not touched";
    EXPECT_EQ(record.value(Field::UnHotkey), "512");
}

TEST(CommandEditor, AnEditBackToAnEarlierValueIsStoredAfterACommit) {
    // The same command stays shown after a commit (a save, the close query).
    for (const bool autoTip : {false, true}) {
        CommandRecord record = Record({{Field::Hotkey, "Q"}, {Field::Tip, "own"}});
        CommandEditor editor;
        editor.Show(record);
        editor.SetKey(H::etHotKey, 'W');
        editor.EditTip(T::etTip, RenderTip("new"));
        EXPECT_TRUE(editor.Commit(record, autoTip));
        EXPECT_EQ(record.value(Field::Hotkey), "W");

        editor.SetKey(H::etHotKey, 'Q');
        if (!autoTip) editor.EditTip(T::etTip, RenderTip("own"));
        EXPECT_TRUE(editor.Commit(record, autoTip)) << autoTip;
        EXPECT_EQ(record.value(Field::Hotkey), "Q") << autoTip;
        EXPECT_EQ(record.value(Field::Tip), autoTip ? "new" : "own");
    }
}

TEST(CommandEditor, OneKeyDrivesEveryLevelTipAndTheHeroTips) {
    // One etHotKey edit drives all three level tips, and the key list collapses to the single "Z".
    // The code moves to the first z inside "Blizzard", in lower case, and the research key does
    // the same for the research tip, keeping %d. For the hero, R is coded at the "r" of "Archmage"
    // in the summon tip but at the leading "R" of "Revive" in the other two.
    CommandRecord record = kBlizzard;
    CommandEditor editor;
    editor.Show(record);
    editor.SetKey(H::etHotKey, 'Z');
    editor.SetKey(H::etResearchHotKey, 'Z');
    EXPECT_TRUE(editor.Commit(record, true));
    EXPECT_EQ(record.value(Field::Hotkey), "Z");
    EXPECT_EQ(record.value(Field::Tip),
              "Bli|cffffcc00z|rzard - [|cffffcc00Level 1|r],Bli|cffffcc00z|rzard - [|cffffcc00Level 2|r],"
              "Bli|cffffcc00z|rzard - [|cffffcc00Level 3|r]");
    EXPECT_EQ(record.value(Field::ResearchHotkey), "Z");
    EXPECT_EQ(record.value(Field::ResearchTip), "Learn Bli|cffffcc00z|rzard - [|cffffcc00Level %d|r]");
    EXPECT_TRUE(record.modified);

    CommandRecord hero = kArchmage;
    editor.Show(hero);
    editor.SetKey(H::etHotKey, 'R');
    EXPECT_TRUE(editor.LeaveHotKeyField(H::etHotKey, true, hero));
    EXPECT_EQ(editor.readTip(T::etTip), "Summon A|cffffcc00r|rchmage");
    EXPECT_EQ(editor.readTip(T::etReviveTip), "|cffffcc00R|revive Archmage");
    EXPECT_EQ(editor.readTip(T::etAwakenTip), "|cffffcc00R|revive Archmage");
}

TEST(CommandEditor, LevelKeysCompareWithTheirPlaceInTheStoredList) {
    // etHotKey2 is compared with the third entry "S", so 'T' counts as a change and rewrites only
    // etTip2. etHotKey1 still matches its entry, so leaving it enables nothing, and Commit changes
    // only the third place of the list.
    CommandRecord record = kSwords;
    CommandEditor editor;
    editor.Show(record);
    editor.SetKey(H::etHotKey2, 'T');
    EXPECT_TRUE(editor.LeaveHotKeyField(H::etHotKey2, true, record));
    EXPECT_EQ(editor.readTip(T::etTip2), "Mithril |cffffcc00T|r");
    EXPECT_EQ(editor.readTip(T::etTip), "Iron |cffffcc00S|r");  // the first key drives only its own level
    EXPECT_FALSE(editor.LeaveHotKeyField(H::etHotKey1, true, record));
    EXPECT_TRUE(editor.Commit(record, true));
    EXPECT_EQ(record.value(Field::Hotkey), "S,S,T");
}

TEST(CommandEditor, AnUnchangedKeyEnablesNoSaveWhateverTheListLooksLike) {
    struct Case {
        const char* list;
        HotKeyField field;
        int key;
        bool enablesSave;
    };
    // Each field is compared with the entry at its own place, with empty entries counted. In ",B"
    // the first field meets an empty entry, which key 0 matches, and the second field holds B. In
    // "AB,C" only the first byte 'A' counts. In "A,,C", 'C' is new for the second field, whose
    // entry is empty, but not for the third.
    const Case cases[] = {
        {",B", H::etHotKey, 0, false},     {",B", H::etHotKey1, 'B', false},  {"AB,C", H::etHotKey, 'A', false},
        {"AB,C", H::etHotKey1, 'C', false}, {"A,,C", H::etHotKey1, 0, false},  {"A,,C", H::etHotKey2, 'C', false},
        {"A,,C", H::etHotKey2, 'D', true},  {"A,,C", H::etHotKey1, 'C', true},
    };
    for (const Case& c : cases) {
        const CommandRecord stored = Record({{Field::Hotkey, c.list}});
        CommandEditor editor;
        editor.Show(stored);
        editor.SetKey(c.field, c.key);
        EXPECT_EQ(editor.LeaveHotKeyField(c.field, true, stored), c.enablesSave)
            << c.list << " field " << static_cast<int>(c.field) << " key " << c.key;
    }
}

TEST(CommandEditor, ATipTypedWithoutAutomaticTipsSurvivesTurningThemOn) {
    CommandRecord record = Record({{Field::Hotkey, "Q"}, {Field::Tip, "own"}});
    CommandEditor editor;
    editor.Show(record);
    editor.SetKey(H::etHotKey, 'W');
    // With automatic tips off, leaving a changed key enables no save and rewrites nothing. The tip
    // typed meanwhile already shows W, so leaving again with tips on enables the save yet keeps
    // the typed words.
    EXPECT_FALSE(editor.LeaveHotKeyField(H::etHotKey, false, record));
    editor.EditTip(T::etTip, RenderTip("my |cffffcc00W|r"));

    EXPECT_TRUE(editor.LeaveHotKeyField(H::etHotKey, true, record));
    EXPECT_EQ(editor.readTip(T::etTip), "my |cffffcc00W|r");
    EXPECT_TRUE(editor.Commit(record, true));
    EXPECT_EQ(record.value(Field::Tip), "my |cffffcc00W|r");
}

TEST(CommandEditor, OneKeyFillsNoLevelTipTheCommandDoesNotShow) {
    CommandRecord record = Record({{Field::Hotkey, "B"}, {Field::Tip, "|cffffcc00B|rlizzard"}});
    CommandEditor editor;
    editor.Show(record);
    editor.SetKey(H::etHotKey, 'Z');
    // Only one level is shown, so the new key rewrites that tip and leaves the hidden level edits
    // empty. The committed tip stays a single level.
    EXPECT_TRUE(editor.LeaveHotKeyField(H::etHotKey, true, record));
    EXPECT_EQ(editor.readTip(T::etTip1), "");
    EXPECT_EQ(editor.readTip(T::etTip2), "");
    EXPECT_TRUE(editor.Commit(record, true));
    EXPECT_EQ(record.value(Field::Tip), "Bli|cffffcc00z|rzard");
}

TEST(CommandEditor, WithoutAutomaticTipsKeysChangeNoTip) {
    const CommandRecord stored = Record({{Field::Hotkey, "Q"}, {Field::Tip, "own"}});
    CommandRecord record = stored;
    CommandEditor editor;
    editor.Show(record);
    editor.SetKey(H::etHotKey, 'W');
    EXPECT_FALSE(editor.LeaveHotKeyField(H::etHotKey, false, record));
    EXPECT_EQ(editor.readTip(T::etTip), "own");
    // The key change alone is committed; the tip edit was never rewritten, so "own" is stored
    // again.
    EXPECT_TRUE(editor.Commit(record, false));
    EXPECT_EQ(record.value(Field::Hotkey), "W");
    EXPECT_EQ(record.value(Field::Tip), "own");
}

TEST(CommandEditor, ANewKeyGivesNoTipToACommandWithout) {
    CommandRecord record = Record({{Field::Hotkey, "M"}});
    CommandEditor editor;
    editor.Show(record);
    editor.SetKey(H::etHotKey, 'V');
    // A record without a tip keeps its tip edit hidden, so the new key writes no tip into the
    // record.
    EXPECT_TRUE(editor.Commit(record, true));
    EXPECT_FALSE(editor.visible(T::etTip));
    EXPECT_EQ(record.value(Field::Hotkey), "V");
    EXPECT_EQ(record.value(Field::Tip), "");
}

TEST(CommandEditor, CommitComparesIgnoringAsciiCaseOnly) {
    struct Case {
        const char* storedTip;
        const char* editedText;
        bool stored;
        const char* result;
    };
    // Only ASCII letters compare without case. "MOVE" equals "Move", so nothing is stored and
    // modified stays clear, while dropping a letter counts as a change.
    const Case cases[] = {
        {"Move", "MOVE", false, "Move"},
        // 0xB0 0x41 and 0xB0 0x61 are two different characters, not a case pair.
        {"\xb0\x41", "\xb0\x61", true, "\xb0\x61"},
        {"Move", "Mov", true, "Mov"},
    };
    for (const Case& c : cases) {
        CommandRecord record = Record({{Field::Hotkey, "M"}, {Field::Tip, c.storedTip}});
        CommandEditor editor;
        editor.Show(record);
        editor.EditTip(T::etTip, RenderTip(c.editedText));
        EXPECT_EQ(editor.Commit(record, false), c.stored) << c.editedText;
        EXPECT_EQ(record.value(Field::Tip), c.result);
        EXPECT_EQ(record.modified, c.stored);
    }
}

TEST(CommandEditor, TipListSkipsEmptyLevelsAndColoursReachTheRecord) {
    CommandRecord record = Record({{Field::Tip, "a,b,c"}});
    CommandEditor editor;
    editor.Show(record);
    // Clearing the middle level drops it from the list rather than leaving an empty entry. The red
    // first character of "c" comes out wrapped in |cffff0000 and |r, the colour written as hex
    // after |cff.
    editor.EditTip(T::etTip1, TipContent{});
    TipContent coloured = editor.tip(T::etTip2);
    ColourRange(coloured, 0, 1, Rgb{255, 0, 0});
    editor.EditTip(T::etTip2, coloured);
    EXPECT_TRUE(editor.Commit(record, false));
    EXPECT_EQ(record.value(Field::Tip), "a,|cffff0000c|r");
}

TEST(CommandEditor, ALongColouredTipIsFittedOnceAndStaysUnchanged) {
    CommandRecord record = Record({{Field::ResearchTip, "x"}});
    CommandEditor editor;
    editor.Show(record);
    TipContent many;
    // Sixty "ab" pairs alternate red and white, so every pair adds colour codes and the text far
    // exceeds the 127-byte room of a research tip. The fitted value keeps only whole codes, since
    // its rendered text holds no '|', and it ends by closing a red a before a plain b. A second
    // commit leaves the fitted value as it is and returns false.
    for (int i = 0; i < 60; ++i) {
        many.text += "ab";
        many.colors.push_back(Rgb{255, 0, 0});
        many.colors.push_back(kWhite);
    }
    editor.EditTip(T::etResearchTip, many);
    EXPECT_TRUE(editor.Commit(record, false));
    const std::string fitted = record.value(Field::ResearchTip);
    EXPECT_LE(fitted.size(), 127u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "|rb");
    EXPECT_EQ(RenderTip(fitted).text.find("|"), std::string::npos);
    record.modified = false;
    EXPECT_FALSE(editor.Commit(record, false));
    EXPECT_EQ(record.value(Field::ResearchTip), fitted);
}

// count copies of one two-byte Chinese character, plain.
TipContent Chinese(int count) {
    TipContent content;
    for (int i = 0; i < count; ++i) content.text += "\xD6\xD0";
    // One colour per byte, so both bytes of each character carry white.
    content.colors.assign(content.text.size(), kWhite);
    return content;
}

TEST(CommandEditor, TheLevelsOfATipListShareOneRoom) {
    CommandEditor editor;
    editor.Show(kBlizzard);
    // The third level keeps its 44 bytes whatever the first two take.
    EXPECT_TRUE(editor.TipFits(T::etTip, Chinese(64)));
    editor.EditTip(T::etTip, Chinese(64));
    EXPECT_TRUE(editor.TipFits(T::etTip1, Chinese(40)));   // 128 + 1 + 80 + 1 + 44 bytes
    EXPECT_FALSE(editor.TipFits(T::etTip1, Chinese(41)));
    EXPECT_FALSE(editor.TipFits(T::etTip1, Chinese(64)));
    // Codes count: colouring the first level needs room the list no longer has.
    editor.EditTip(T::etTip1, Chinese(40));
    TipContent coloured = editor.tip(T::etTip);
    ColourRange(coloured, 0, 2, Rgb{255, 0, 0});
    EXPECT_FALSE(editor.TipFits(T::etTip, coloured));
    EXPECT_TRUE(editor.TipFits(T::etTip, editor.tip(T::etTip)));

    // A value of one field has its own room: 127 bytes for a research tip.
    EXPECT_TRUE(editor.TipFits(T::etResearchTip, Chinese(63)));
    EXPECT_FALSE(editor.TipFits(T::etResearchTip, Chinese(64)));
}

TEST(CommandEditor, ALevelListOverItsRoomIsCutWithoutDroppingALevel) {
    CommandRecord record = kBlizzard;
    CommandEditor editor;
    editor.Show(record);
    editor.EditTip(T::etTip, Chinese(64));
    editor.EditTip(T::etTip1, Chinese(64));
    // The edits total 128 + 1 + 128 + 1 + 44 = 302 bytes, over the 255-byte room. The commit cuts
    // from an earlier level, keeping the third level as stored and the second non-empty.
    EXPECT_TRUE(editor.Commit(record, false));
    const SplitPieces levels = SplitList(record.value(Field::Tip));
    EXPECT_LE(record.value(Field::Tip).size(), 255u);
    EXPECT_EQ(levels.pieces[2], SplitList(kBlizzard.value(Field::Tip)).pieces[2]);
    EXPECT_FALSE(levels.pieces[1].empty());
}

TEST(CommandEditor, ResetPutsTheDefaultsIntoRecordAndFieldsButKeepsTheRows) {
    CommandRecord record = Record({{Field::Hotkey, "Q"}, {Field::Tip, "own"}});
    CommandEditor editor;
    editor.Show(record);
    // The reset copies the defaults into the record and into the key and tip edits. The rows stay
    // as laid out for the shown one-level record, so the second key and the third tip hold values
    // while hidden. A commit right after finds the edits equal to the record and changes nothing.
    editor.ResetToDefaults(record, kSwords);
    EXPECT_EQ(record.values, kSwords.values);
    EXPECT_TRUE(record.modified);
    EXPECT_EQ(editor.key(H::etHotKey1), 'S');
    EXPECT_FALSE(editor.visible(H::etHotKey1));
    EXPECT_FALSE(editor.visible(T::etTip2));
    EXPECT_EQ(editor.readTip(T::etTip2), "Mithril |cffffcc00S|r");

    record.modified = false;
    EXPECT_FALSE(editor.Commit(record, true));
    EXPECT_EQ(record.values, kSwords.values);
}

}  // namespace
}  // namespace keycard
