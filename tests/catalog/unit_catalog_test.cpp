/*
 * Checks the unit catalog: each node's card slots and links match the raw rows in unit_rows,
 * template cards follow the node kind, tree links form a forest, and ResolveSlot fills template
 * slots into the card as shown. ResolveSlot gives a command number, or a negative value for an
 * empty slot, which ShownSection turns into a section name or "".
 */
#include "catalog/unit_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/command_catalog.h"
#include "catalog/unit_rows.h"

namespace keycard {
namespace {

// Section name shown in a resolved slot, "" for an empty one.
std::string ShownSection(int node, int slot) {
    const int command = ResolveSlot(node, slot);
    return command < 0 ? std::string() : CommandCatalog()[command].sectionName;
}

TEST(UnitCatalog, EveryRowEntryResolvesToItsNamedCommand) {
    const std::vector<UnitNode>& catalog = UnitCatalog();
    ASSERT_EQ(catalog.size(), static_cast<std::size_t>(kNodeCount));
    for (const unit_rows::NodeRow& row : unit_rows::kNodeRows) {
        const UnitNode& node = catalog[row.number];
        EXPECT_EQ(node.englishName, row.englishName);
        std::array<int, kCardSlots> slots;
        std::array<int, kCardSlots> links;
        // Expected arrays start as "take from template" with no link; each row entry then
        // overrides its slot.
        slots.fill(kSlotFromTemplate);
        links.fill(-1);
        for (const unit_rows::SlotEntry& entry : row.slots) {
            // Entries with a negative slot are skipped.
            if (entry.slot < 0) continue;
            // The link is stored before the entry's kind is looked at, so template and
            // forced-empty entries keep their links too.
            links[entry.slot] = entry.link;
            // kTemplate is compared by pointer, not by text: only that exact constant means
            // inherit from the template.
            if (entry.section == unit_rows::kTemplate) continue;
            // An empty section string forces the slot empty even where the template would fill it.
            if (*entry.section == '\0') {
                slots[entry.slot] = kSlotForcedEmpty;
                continue;
            }
            const std::optional<int> command = FindCommandBySection(entry.section);
            ASSERT_TRUE(command) << "node " << row.number << " slot " << entry.slot << ": " << entry.section;
            // FindCommandBySection ignores case, so this comparison also makes each row spell its
            // section exactly as the catalog does.
            EXPECT_EQ(CommandCatalog()[*command].sectionName, entry.section) << "node " << row.number;
            slots[entry.slot] = *command;
        }
        EXPECT_EQ(node.cardSlots, slots) << "node " << row.number;
        EXPECT_EQ(node.linkedNodes, links) << "node " << row.number;
    }
}

TEST(UnitCatalog, TemplateCardFollowsTheKind) {
    const std::vector<std::pair<std::uint8_t, std::string>> cases = {
        {KIND_BUILDING, "公有建筑"}, {KIND_PRODUCTION, "公有生产建筑"}, {KIND_HERO, "公有英雄"},
        {KIND_UNIT, "公有单位"},     {KIND_SUMMON, "公有单位"},
    };
    // Summons use the same template card as ordinary units.
    for (const auto& [kind, name] : cases) EXPECT_EQ(TemplateCard(kind).chineseName, name) << int(kind);
}

TEST(UnitCatalog, LinksBelowCrossFormAForestOverAllButTwoNodes) {
    const std::vector<UnitNode>& catalog = UnitCatalog();
    std::array<int, kNodeCount> parents;
    parents.fill(-1);
    for (int n = 0; n < kNodeCount; ++n) {
        for (int link : catalog[n].linkedNodes) {
            // Links fall into three ranges: negative for none, below kNodeCount for a tree child,
            // kCrossLink or above for a cross link; values between kNodeCount and kCrossLink are
            // rejected. Only tree links make a parent.
            EXPECT_FALSE(link >= kNodeCount && link < kCrossLink) << "node " << n << " links " << link;
            if (link < 0 || link >= kCrossLink) continue;
            // No node may be the child of two nodes.
            EXPECT_EQ(parents[link], -1) << "node " << link << " has two parents";
            parents[link] = n;
        }
    }
    for (int n = 0; n < kNodeCount; ++n) {
        if (catalog[n].kind == KIND_SUMMON) {
            EXPECT_NE(parents[n], -1) << "summon " << n << " is unlinked";
        }
    }
    // Walk up from every node: each chain must end at one of the five top nodes, or the node is one of the two strays.
    const std::vector<int> roots = {156, 31, 81, 82, 119};
    int reached = 0;
    for (int n = 0; n < kNodeCount; ++n) {
        int at = n;
        // Capping the walk at kNodeCount + 1 steps stops it on a cycle; a node that still has a
        // parent afterwards lies on a loop.
        for (int steps = 0; parents[at] != -1 && steps <= kNodeCount; ++steps) at = parents[at];
        ASSERT_EQ(parents[at], -1) << "cycle through node " << n;
        if (std::find(roots.begin(), roots.end(), at) != roots.end()) {
            ++reached;
        } else {
            EXPECT_TRUE(n == 87 || n == 110) << "node " << n << " is not reached";
        }
    }
    // Roots count themselves; 155 nodes reach a root, and any other node must be 87 or 110.
    EXPECT_EQ(reached, 155);
}

TEST(UnitCatalog, NoCardShowsACommandWithoutPictureOrAnExcludedOne) {
    for (int n = 0; n < kNodeCount; ++n) {
        for (int s = 0; s < kCardSlots; ++s) {
            const int command = ResolveSlot(n, s);
            if (command < 0) continue;
            EXPECT_NE(IconOwner(command), -1) << "node " << n << " slot " << s;
            // Resolved slots never show a command without a picture, nor any of these four command
            // numbers.
            for (int excluded : {48, 59, 129, 146}) EXPECT_NE(command, excluded) << "node " << n << " slot " << s;
        }
    }
}

TEST(UnitCatalog, ResolvedCardsOfTellingNodes) {
    struct Case {
        int node;
        std::array<const char*, kCardSlots> shown;
    };
    const Case cases[] = {
        {13, {"hpea", "", "", "Rhpm", "", "", "", "CmdRally", "hcas", "Amic", "", ""}},  // Town Hall
        {14, {"hpea", "", "", "Rhpm", "", "", "", "CmdRally", "hkee", "Amic", "", ""}},  // Keep
        {29, {"CmdMove", "CmdStop", "CmdHoldPos", "CmdAttack", "CmdPatrol", "Arep", "", "Ahar", "CmdBuildHuman",
              "Amil", "", ""}},  // Peasant
        {44, {"CmdMove", "CmdStop", "CmdHoldPos", "CmdAttack", "CmdPatrol", "", "", "CmdSelectSkill", "AHbz", "AHwe",
              "AHab", "AHmt"}},  // Archmage
        {47, {"CmdMove", "CmdStop", "CmdHoldPos", "CmdAttack", "CmdPatrol", "", "", "", "", "", "", ""}},  // Water Elemental
        {11, {"CmdMove", "CmdStop", "CmdHoldPos", "", "CmdPatrol", "", "", "", "Aloa", "Adro", "", ""}},  // Zeppelin
        {141, {"CmdMove", "CmdStop", "CmdHoldPos", "", "CmdPatrol", "", "", "", "", "", "", ""}},  // Shade
        {156, {"", "", "", "", "", "", "", "", "", "", "", ""}},  // Neutral
        {22, {"hmpr", "hsor", "hspt", "", "", "", "", "Rhss", "Rhpt", "Rhst", "Rhse", ""}},  // Arcane Sanctum
        {112, {"CmdMove", "CmdStop", "CmdHoldPos", "CmdAttack", "CmdPatrol", "", "", "CmdSelectSkill", "AEer", "AEfn",
               "AEah", "AEtq"}},  // Keeper of the Grove
    };
    for (const Case& c : cases) {
        for (int s = 0; s < kCardSlots; ++s) EXPECT_EQ(ShownSection(c.node, s), c.shown[s]) << "node " << c.node << " slot " << s;
    }
    // Links stay with the slot whatever it shows: an empty slot's link only makes a tree child.
    EXPECT_EQ(UnitCatalog()[13].linkedNodes[10], 15);
    // kCrossLink + 29 is a cross link to node 29, the Peasant case above, and so adds no parent.
    EXPECT_EQ(UnitCatalog()[14].linkedNodes[0], kCrossLink + 29);
    EXPECT_EQ(UnitCatalog()[112].linkedNodes[7], 115);
}

TEST(UnitCatalog, ResolveSlotOutsideTheCatalogIsEmpty) {
    for (auto [node, slot] : {std::pair{-1, 0}, {kNodeCount, 0}, {0, -1}, {0, kCardSlots}}) {
        // Negative or too-large node and slot indexes all resolve to -1.
        EXPECT_EQ(ResolveSlot(node, slot), -1) << node << "/" << slot;
    }
}

}  // namespace
}  // namespace keycard
