/*
 * Tests moving command buttons between the slots of a command card. MoveButton,
 * ResetButtonPosition and ResetAllPositions write a command's stored position of one kind (button,
 * unbutton or research) into a copied catalog table and mark the command modified. ResolveCard
 * rebuilds a card so the tests can read the slot back.
 */
#include "editor/button_moves.h"

#include <gtest/gtest.h>

#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"
#include "support/catalog_fixtures.h"

namespace keycard {
namespace {

using testing::CommandNumber;
using testing::kArchmage;
using testing::kBarracks;
using testing::kFootman;

// Each test starts from a fresh copy of CommandCatalog. SlotOn reads where a command lands on the
// resolved card, while Given reads the raw stored position, which is kNoPosition when none is set.
struct Moves : ::testing::Test {
    HotkeyTable table = CommandCatalog();
    int SlotOn(const CardId& card, std::string_view section) const {
        return ResolveCard(card, table).SlotOf(CommandNumber(section));
    }
    int Given(std::string_view section, Position kind) const { return table[CommandNumber(section)].position(kind); }
};

TEST_F(Moves, AMoveToAnEmptySlotHoldsOnEveryCardAndBackAtTheDefaultIsNoPosition) {
    // Positions belong to the command, so a move made on the Footman card also shows on the
    // Archmage card. Moving back to the default slot 0 clears the stored position, and repeating
    // that move changes nothing and returns false.
    EXPECT_TRUE(MoveButton(table, {kFootman}, CommandNumber("CmdMove"), 9));
    EXPECT_EQ(SlotOn({kArchmage}, "CmdMove"), 9);
    EXPECT_EQ(Given("CmdMove", Position::Button), 9);
    EXPECT_TRUE(table[CommandNumber("CmdMove")].modified);
    EXPECT_TRUE(MoveButton(table, {kFootman}, CommandNumber("CmdMove"), 0));
    EXPECT_EQ(Given("CmdMove", Position::Button), kNoPosition);
    EXPECT_FALSE(MoveButton(table, {kFootman}, CommandNumber("CmdMove"), 0));
    EXPECT_FALSE(MoveButton(table, {kFootman}, CommandNumber("CmdMove"), kCardSlots));
    EXPECT_FALSE(MoveButton(table, {kFootman}, CommandNumber("AHbz"), 5));  // not on this card
}

TEST_F(Moves, AMoveOntoAnotherButtonSwapsThem) {
    // Slot 1 holds Stop, so the two commands trade places and both are marked modified.
    EXPECT_TRUE(MoveButton(table, {kFootman}, CommandNumber("CmdMove"), 1));
    EXPECT_EQ(SlotOn({kFootman}, "CmdMove"), 1);
    EXPECT_EQ(SlotOn({kFootman}, "CmdStop"), 0);
    EXPECT_TRUE(table[CommandNumber("CmdStop")].modified);
}

TEST_F(Moves, TheSecondFaceGoesAlongWhenItStoodWithItsButton) {
    table[CommandNumber("Adef")].position(Position::Unbutton) = 8;  // given, at its button
    // The unbutton position follows the move only when it equals the old button slot: from 8 it
    // goes along to 4, but from 2 it stays.
    EXPECT_TRUE(MoveButton(table, {kFootman}, CommandNumber("Adef"), 4));
    EXPECT_EQ(ResolvedPosition(table, CommandNumber("Adef"), Position::Unbutton), 4);
    table[CommandNumber("Adef")].position(Position::Unbutton) = 2;  // elsewhere: it stays
    EXPECT_TRUE(MoveButton(table, {kFootman}, CommandNumber("Adef"), 5));
    EXPECT_EQ(ResolvedPosition(table, CommandNumber("Adef"), Position::Unbutton), 2);
}

TEST_F(Moves, TheLearnCardMovesTheResearchPositionOnly) {
    EXPECT_TRUE(MoveButton(table, {kArchmage, true}, CommandNumber("AHbz"), 4));
    EXPECT_EQ(Given("AHbz", Position::Research), 4);
    EXPECT_EQ(Given("AHbz", Position::Button), kNoPosition);
    EXPECT_TRUE(ResetButtonPosition(table, {kArchmage, true}, CommandNumber("AHbz")));
    EXPECT_EQ(Given("AHbz", Position::Research), kNoPosition);
    EXPECT_FALSE(ResetButtonPosition(table, {kArchmage, true}, CommandNumber("AHbz")));
}

TEST_F(Moves, ABuildingsOwnButtonNeitherMovesNorIsMovedAway) {
    // Both directions are refused: moving Defend off its slot, and moving Footman onto Defend's
    // slot 8. The untouched table therefore has nothing to reset.
    EXPECT_FALSE(CanMove({kBarracks}, CommandNumber("Adef")));
    EXPECT_FALSE(MoveButton(table, {kBarracks}, CommandNumber("Adef"), 3));
    EXPECT_FALSE(MoveButton(table, {kBarracks}, CommandNumber("hfoo"), 8));
    EXPECT_EQ(ResetAllPositions(table), 0);
}

TEST_F(Moves, ResetAllPositionsCountsTheCommandsItChanged) {
    MoveButton(table, {kFootman}, CommandNumber("CmdMove"), 1);
    table[CommandNumber("AHbz")].modified = false;
    table[CommandNumber("AHbz")].position(Position::Research) = 2;
    // The swap changed Move and Stop, and the research position set by hand adds a third, giving
    // 3. The reset marks AHbz modified again even though its flag was cleared.
    EXPECT_EQ(ResetAllPositions(table), 3);
    EXPECT_TRUE(table[CommandNumber("AHbz")].modified);
    EXPECT_EQ(SlotOn({kFootman}, "CmdMove"), 0);
}

TEST(NeighbourSlot, StepsWithinTheCard) {
    // Slots run four to a row, so a step right adds 1 and a step down adds 4. Leaving the card
    // (right from 3, down from 8, up from 0) or starting from -1 gives -1.
    EXPECT_EQ(NeighbourSlot(5, 1, 0), 6);
    EXPECT_EQ(NeighbourSlot(5, 0, 1), 9);
    EXPECT_EQ(NeighbourSlot(3, 1, 0), -1);
    EXPECT_EQ(NeighbourSlot(8, 0, 1), -1);
    EXPECT_EQ(NeighbourSlot(0, 0, -1), -1);
    EXPECT_EQ(NeighbourSlot(-1, 1, 0), -1);
}

}  // namespace
}  // namespace keycard
