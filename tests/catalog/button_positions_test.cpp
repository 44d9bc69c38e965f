/*
 * Tests the text form of a card slot and how catalog defaults and table overrides give each
 * command a position. ParseCardPosition accepts two plain decimal numbers, column then row, joined
 * by a comma; it returns row*4+column, or -1 for anything else. For example, "3,2" gives 2*4+3 =
 * 11. FormatCardPosition is its inverse. DefaultPosition reads the catalog alone, while
 * ResolvedPosition also falls back from one kind of position to another. PositionSection maps five
 * commands to their ability's section.
 */
#include "catalog/button_positions.h"

#include <gtest/gtest.h>

#include "catalog/command_catalog.h"
#include "catalog/unit_catalog.h"
#include "support/catalog_fixtures.h"

namespace keycard {
namespace {

using testing::CommandNumber;

TEST(CardPositionText, OnlyTwoNumbersOnTheCardAreASlot) {
    const struct {
        std::string_view text;
        int slot;
    } cases[] = {
        {"0,0", 0},   {"3,2", 11},  {"1,0", 1},    {" 1 , 2 ", 9}, {"01,2", 9},    {"0,3", -1},  {"4,0", -1},
        {"NaN,NaN", -1}, {",", -1}, {"3", -1},     {"text", -1},   {"-1,0", -1},   {"+1,0", -1}, {"1,1,1", -1},
        {"", -1},     {"1.0,2", -1}, {"2,", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCardPosition(c.text), c.slot) << c.text;
    // The round trip holds over every slot: formatting and then parsing returns the same slot.
    for (int slot = 0; slot < kCardSlots; ++slot) EXPECT_EQ(ParseCardPosition(FormatCardPosition(slot)), slot);
    EXPECT_EQ(FormatCardPosition(9), "1,2");
}

TEST(DefaultPositions, TheCatalogSlotTheSecondFaceWithItAndTheLearnCardsTopRow) {
    const std::vector<CommandRecord>& defaults = CommandCatalog();
    EXPECT_EQ(DefaultPosition(defaults, CommandNumber("CmdMove"), Position::Button), 0);
    // Sacrifice stands on the Acolyte's card; the pit's own button is another of the game's.
    EXPECT_EQ(DefaultPosition(defaults, CommandNumber("Alam"), Position::Button), 11);
    EXPECT_EQ(DefaultPosition(defaults, CommandNumber("Adef"), Position::Button), 8);
    EXPECT_EQ(DefaultPosition(defaults, CommandNumber("AHbz"), Position::Research), 0);
    EXPECT_EQ(DefaultPosition(defaults, CommandNumber("AHmt"), Position::Research), 3);
    // A command without such a button, or on no card, has no position of that kind.
    EXPECT_EQ(ResolvedPosition(defaults, CommandNumber("CmdMove"), Position::Unbutton), -1);
    EXPECT_EQ(ResolvedPosition(defaults, CommandNumber("CmdMove"), Position::Research), -1);
    EXPECT_EQ(ResolvedPosition(defaults, CommandNumber("CmdCancel"), Position::Button), -1);

    std::vector<CommandRecord> table = defaults;
    // With only Button set to 5, asking for Unbutton returns 5 by falling back to the Button
    // position. Once Unbutton itself is set to 6, that value wins.
    table[CommandNumber("Adef")].position(Position::Button) = 5;
    EXPECT_EQ(ResolvedPosition(table, CommandNumber("Adef"), Position::Unbutton), 5);
    table[CommandNumber("Adef")].position(Position::Unbutton) = 6;
    EXPECT_EQ(ResolvedPosition(table, CommandNumber("Adef"), Position::Unbutton), 6);
}

TEST(PositionSection, FiveButtonsArePlacedFromTheirAbilitysSection) {
    EXPECT_EQ(PositionSection(CommandNumber("CmdRally")), "ARal");
    EXPECT_EQ(PositionSection(CommandNumber("CmdBuildHuman")), "AHbu");
    EXPECT_EQ(PositionSection(CommandNumber("CmdBuildOrc")), "AObu");
    EXPECT_EQ(PositionSection(CommandNumber("CmdBuildNightElf")), "AEbu");
    EXPECT_EQ(PositionSection(CommandNumber("CmdBuildUndead")), "AUbu");
    // Any other command is its own section.
    EXPECT_EQ(PositionSection(CommandNumber("CmdMove")), "CmdMove");
}

}  // namespace
}  // namespace keycard
