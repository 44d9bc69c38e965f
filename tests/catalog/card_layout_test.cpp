/*
 * Tests ResolveCard, which lays out the buttons of one card from a command table. The card is
 * either a node's own card or, when the second CardId member is true, that node's learn card.
 * Without overrides every button sits at its catalog slot. A table's Button position moves that
 * command on every node card, while the learn card follows Research positions instead. The tests
 * also cover OpensLearnCard, the links buttons carry to other nodes, and CardsShowing, which
 * counts the cards that show a command at one kind of position.
 */
#include "catalog/card_layout.h"

#include <gtest/gtest.h>

#include "catalog/command_catalog.h"
#include "support/catalog_fixtures.h"

namespace keycard {
namespace {

using testing::CommandNumber;
using testing::kAcolyte;
using testing::kArchmage;
using testing::kBarracks;
using testing::kFootman;
using testing::kKeeperOfTheGrove;
using testing::kPeasant;
using testing::kSacrificialPit;
using testing::kTownHall;

// Returns the slot where the command of that section lands on the resolved card, or -1 when the
// card lacks it.
int SlotOf(const CardId& card, const std::vector<CommandRecord>& table, std::string_view section) {
    return ResolveCard(card, table).SlotOf(CommandNumber(section));
}

TEST(ResolveCard, WithoutPositionsEveryButtonKeepsItsCatalogSlot) {
    for (int node = 0; node < kNodeCount; ++node) {
        const CardLayout card = ResolveCard({node}, CommandCatalog());
        // Each slot holds exactly one button where ResolveSlot names a command and none where it
        // returns a negative value, and SlotOf agrees with that slot.
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const int command = ResolveSlot(node, slot);
            EXPECT_EQ(card.CountAt(slot), command >= 0 ? 1 : 0) << node << "/" << slot;
            if (command >= 0) {
                EXPECT_EQ(card.SlotOf(command), slot) << node;
            }
        }
    }
    // A node one past the last, and the Footman's learn card, both resolve to no buttons.
    EXPECT_EQ(ResolveCard({kNodeCount}, CommandCatalog()).count, 0);
    EXPECT_EQ(ResolveCard({kFootman, true}, CommandCatalog()).count, 0);
}

TEST(ResolveCard, APositionMovesTheButtonOnEveryCardTemplateButtonsToo) {
    std::vector<CommandRecord> table = CommandCatalog();
    table[CommandNumber("CmdMove")].position(Position::Button) = 8;
    for (int node : {kFootman, kArchmage, kAcolyte}) EXPECT_EQ(SlotOf({node}, table, "CmdMove"), 8) << node;
    // The Footman's Defend stands there too: the slot holds both.
    const CardLayout footman = ResolveCard({kFootman}, table);
    // Moving a button does not push out what already stands in the slot. Slot 8 now holds two
    // buttons, and slot 0, where Move stood, is empty.
    EXPECT_EQ(footman.CountAt(8), 2);
    EXPECT_EQ(footman.CountAt(0), 0);
}

TEST(ResolveCard, AButtonsLinkMovesWithIt) {
            std::vector<CommandRecord> table = CommandCatalog();
    table[CommandNumber("hpea")].position(Position::Button) = 5;
    // Only the Town Hall's Peasant button is checked: at its new slot 5 it still links to the
    // Peasant node.
    for (const CardButton& button : ResolveCard({kTownHall}, table)) {
        if (button.command == CommandNumber("hpea")) {
            EXPECT_EQ(button.slot, 5);
            EXPECT_EQ(button.link, kPeasant);
        }
    }
}

TEST(ResolveCard, ABuildingsOwnButtonStaysWhereTheCatalogPutsIt) {
    std::vector<CommandRecord> table = CommandCatalog();
    table[CommandNumber("Adef")].position(Position::Button) = 3;
    table[CommandNumber("Alam")].position(Position::Button) = 4;
    EXPECT_EQ(SlotOf({kFootman}, table, "Adef"), 3);
    // The Barracks keep Defend at 8 although the table says 3, and the Sacrificial Pit keeps
    // Sacrifice at 0 despite 4, while the unit cards follow the table.
    EXPECT_EQ(SlotOf({kBarracks}, table, "Adef"), 8);
    EXPECT_EQ(SlotOf({kAcolyte}, table, "Alam"), 4);
    EXPECT_EQ(SlotOf({kSacrificialPit}, table, "Alam"), 0);
}

TEST(ResolveCard, TheLearnCardHoldsTheHerosAbilitiesAtTheirResearchPositions) {
    std::vector<CommandRecord> table = CommandCatalog();
    const CardLayout defaults = ResolveCard({kArchmage, true}, table);
    // The Archmage's learn card holds four abilities, and Move is not among them.
    ASSERT_EQ(defaults.count, 4);
    EXPECT_EQ(defaults.SlotOf(CommandNumber("AHbz")), 0);
    EXPECT_EQ(defaults.SlotOf(CommandNumber("AHmt")), 3);
    EXPECT_EQ(defaults.SlotOf(CommandNumber("CmdMove")), -1);
    table[CommandNumber("AHbz")].position(Position::Research) = 9;
    table[CommandNumber("AHbz")].position(Position::Button) = 1;  // its own card's position is another
    // Research 9 moves Blizzard on the learn card only, and Button 1 moves it on the unit card
    // only.
    EXPECT_EQ(SlotOf({kArchmage, true}, table, "AHbz"), 9);
    EXPECT_EQ(SlotOf({kArchmage}, table, "AHbz"), 1);
}

TEST(ResolveCard, HeroAbilitiesOpensTheLearnCardAndATemplatesLinkOnlyPlacesTheTree) {
    const int selectSkill = CommandNumber("CmdSelectSkill");
    // CmdSelectSkill opens the learn card only from the hero's own card, not from the learn card
    // itself or the Footman's card.
    EXPECT_TRUE(OpensLearnCard({kKeeperOfTheGrove}, selectSkill));
    EXPECT_FALSE(OpensLearnCard({kKeeperOfTheGrove, true}, selectSkill));
    EXPECT_FALSE(OpensLearnCard({kFootman}, selectSkill));
    const CardLayout keeper = ResolveCard({kKeeperOfTheGrove}, CommandCatalog());
    for (const CardButton& button : keeper) {
        if (button.command == selectSkill) {
            // The hero-skill button carries no link (-1), whereas the Barracks' first button links
            // to the Footman node.
            EXPECT_EQ(button.link, -1);
        }
    }
    const CardLayout barracks = ResolveCard({kBarracks}, CommandCatalog());
    EXPECT_EQ(barracks.buttons[0].link, kFootman);
}

TEST(CardsShowing, CountsTheNodeCardsOfAButtonAndOneLearnCard) {
    // Move appears on more than fifty node cards, but a hero ability at Research shows on a single
    // learn card, and Move on none.
    EXPECT_GT(CardsShowing(CommandNumber("CmdMove"), Position::Button), 50);
    EXPECT_EQ(CardsShowing(CommandNumber("Adef"), Position::Button), 1);  // the Barracks' button is another
    EXPECT_EQ(CardsShowing(CommandNumber("AHbz"), Position::Research), 1);
    EXPECT_EQ(CardsShowing(CommandNumber("CmdMove"), Position::Research), 0);
}

}  // namespace
}  // namespace keycard
