/*
 * Tests LayOutColumn, which turns one CommandRecord into placements for the editor column's
 * controls: whether each control is visible, its top coordinate, and the piece of the record's
 * value it shows. Rows stack 28 apart starting at 268, and a row appears only for a field or level
 * piece that is non-empty, so later rows move up when earlier ones are absent. Records are built
 * by hand with only the listed fields, and ExpectLayout then checks every control, listed or not.
 */
#include "editor/column_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "catalog/command_catalog.h"

namespace keycard {
namespace {

using C = ColumnControl;

CommandRecord Record(std::initializer_list<std::pair<Field, const char*>> values) {
    CommandRecord record;
    for (const auto& [field, text] : values) record.value(field) = text;
    return record;
}

// One visible control with its expected top coordinate and shown piece. Labels always expect an
// empty piece.
struct Expected {
    C control;
    int top;
    const char* piece;
};

// Checks the listed controls and that every other control is hidden.
void ExpectLayout(const ColumnLayout& layout, std::initializer_list<Expected> shown) {
    // Walks every control index below kColumnControlCount, so a control shown by mistake fails
    // even when the test did not list it.
    for (std::size_t i = 0; i < kColumnControlCount; ++i) {
        const auto control = static_cast<C>(i);
        const auto found =
            std::find_if(shown.begin(), shown.end(), [&](const Expected& e) { return e.control == control; });
        if (found == shown.end()) {
            EXPECT_FALSE(layout[control].visible) << "control " << i;
            EXPECT_EQ(layout[control].piece, "") << "control " << i;
            continue;
        }
        EXPECT_TRUE(layout[control].visible) << "control " << i;
        EXPECT_EQ(layout[control].top, found->top) << "control " << i;
        EXPECT_EQ(layout[control].piece, found->piece) << "control " << i;
    }
}

TEST(LayOutColumn, GatherAndReturn) {
    const CommandRecord gather = Record({{Field::Hotkey, "G"},
                                         {Field::Tip, "|cffffcc00G|rather"},
                                         {Field::UnHotkey, "E"},
                                         {Field::UnTip, "R|cffffcc00e|rturn Resources"}});
    // In the hot key row the edit sits at the row top, 268, with its label 4 lower. In the
    // un-hot-key row it is the other way round: the label is at 324 and the edit at 328.
    ExpectLayout(LayOutColumn(gather), {{C::etHotKey, 268, "G"},
                                        {C::labHotKey, 272, ""},
                                        {C::etTip, 296, "|cffffcc00G|rather"},
                                        {C::labTip, 296, ""},
                                        {C::labUnHotKey, 324, ""},
                                        {C::etUnHotKey, 328, "E"},
                                        {C::etUnTip, 352, "R|cffffcc00e|rturn Resources"},
                                        {C::labUnTip, 352, ""}});
}

TEST(LayOutColumn, LevelsShareTheKeyRowAndTipsTakeARowEach) {
    const CommandRecord upgrade = Record({{Field::Hotkey, "S,T,U"}, {Field::Tip, "a,b,c"}});
    // The three level keys share the hot key row at 268, while each level tip takes its own row
    // (296, 324, 352). Only the first tip gets the tip label.
    ExpectLayout(LayOutColumn(upgrade), {{C::etHotKey, 268, "S"},
                                         {C::etHotKey1, 268, "T"},
                                         {C::etHotKey2, 268, "U"},
                                         {C::labHotKey, 272, ""},
                                         {C::etTip, 296, "a"},
                                         {C::labTip, 296, ""},
                                         {C::etTip1, 324, "b"},
                                         {C::etTip2, 352, "c"}});
    // A missing second piece hides only its own edit.
    const CommandRecord gap = Record({{Field::Hotkey, "A,,C"}, {Field::Tip, "a,,c"}});
    // With the middle level empty, both of its edits vanish and the third tip moves up into the
    // second tip's row at 324. The third key keeps its place in the shared key row.
    ExpectLayout(LayOutColumn(gap), {{C::etHotKey, 268, "A"},
                                     {C::etHotKey2, 268, "C"},
                                     {C::labHotKey, 272, ""},
                                     {C::etTip, 296, "a"},
                                     {C::labTip, 296, ""},
                                     {C::etTip2, 324, "c"}});
}

TEST(LayOutColumn, RowsMoveUpWithoutAHotKey) {
    const CommandRecord passive = Record({{Field::Tip, "x,y,z"},
                                          {Field::ResearchHotkey, "R"},
                                          {Field::ResearchTip, "Learn B|cffffcc00r|rilliance Aura"}});
    // Without a hot key the tip rows start at 268. The research rows follow the last level tip at
    // 352 and 380, with the research label again 4 below its edit.
    ExpectLayout(LayOutColumn(passive), {{C::etTip, 268, "x"},
                                         {C::labTip, 268, ""},
                                         {C::etTip1, 296, "y"},
                                         {C::etTip2, 324, "z"},
                                         {C::etResearchHotKey, 352, "R"},
                                         {C::labResearchHotKey, 356, ""},
                                         {C::etResearchTip, 380, "Learn B|cffffcc00r|rilliance Aura"},
                                         {C::labResearchTip, 380, ""}});
    // An empty record shows no control at all.
    ExpectLayout(LayOutColumn(CommandRecord{}), {});
}

TEST(LayOutColumn, HeroRevivesAndAwakens) {
    const CommandRecord hero = Record({{Field::Hotkey, "A"},
                                       {Field::Tip, "Summon |cffffcc00A|rrchmage"},
                                       {Field::ReviveTip, "Revive |cffffcc00A|rrchmage"},
                                       {Field::AwakenTip, "Revive |cffffcc00A|rrchmage"}});
    // The revive and awaken tips each take a row after the tip, at 324 and 352.
    ExpectLayout(LayOutColumn(hero), {{C::etHotKey, 268, "A"},
                                      {C::labHotKey, 272, ""},
                                      {C::etTip, 296, "Summon |cffffcc00A|rrchmage"},
                                      {C::labTip, 296, ""},
                                      {C::etReviveTip, 324, "Revive |cffffcc00A|rrchmage"},
                                      {C::labReviveTip, 324, ""},
                                      {C::etAwakenTip, 352, "Revive |cffffcc00A|rrchmage"},
                                      {C::labAwakenTip, 352, ""}});
}

TEST(LayOutColumn, ATipOfOneLevelIsOneRowWhateverCommasItHolds) {
    const CommandRecord& stormEarthAndFire = CommandCatalog()[*FindCommandBySection("ANef")];
    // The ANef tip holds commas, yet it fills etTip whole and leaves etTip1 hidden; the research
    // tip is likewise kept whole.
    const ColumnLayout layout = LayOutColumn(stormEarthAndFire);
    EXPECT_EQ(layout[C::etTip].piece, "Storm, |cffffcc00E|rarth, And Fire");
    EXPECT_FALSE(layout[C::etTip1].visible);
    EXPECT_EQ(layout[C::etResearchTip].piece, "Learn Storm, |cffffcc00E|rarth, And Fire");
}

TEST(LayOutColumn, TheLargestColumnOfTheCatalogEndsAt464) {
    // Takes the lowest visible top over every catalog command. 464 is 268 + 7 * 28, the eighth
    // row. The Immolation entry fills exactly eight rows: hot key 268, tips 296 to 352, the
    // un-hot-key row at 380 with its edit 4 lower at 384, un-tip 408, research hot key 436,
    // research tip 464.
    int lowest = 0;
    for (const CommandRecord& record : CommandCatalog()) {
        for (const ControlPlacement& p : LayOutColumn(record).controls) {
            if (p.visible) lowest = std::max(lowest, p.top);
        }
    }
    EXPECT_EQ(lowest, 464);
    // Immolation: hot key, three level tips, un-hot key, un-tip, research hot key, research tip.
    const ColumnLayout immolation = LayOutColumn(CommandCatalog()[266]);
    EXPECT_EQ(immolation[C::etTip2].top, 352);
    EXPECT_EQ(immolation[C::etUnHotKey].top, 384);
    EXPECT_EQ(immolation[C::etResearchHotKey].top, 436);
    EXPECT_EQ(immolation[C::etResearchTip].top, 464);
}

}  // namespace
}  // namespace keycard
