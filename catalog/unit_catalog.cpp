/*
 * Builds the node catalog once from the hand-written rows, turning section names into command
 * numbers, and keeps four public template cards that fill any slot a node leaves to its kind.
 * ResolveSlot reads both: a node's own slot value wins unless it is kSlotFromTemplate, in which
 * case the template card of the node's kind supplies it.
 */
#include "catalog/unit_catalog.h"

#include <initializer_list>
#include <utility>

#include "catalog/command_catalog.h"
#include "catalog/unit_rows.h"

namespace keycard {
namespace {

UnitNode TemplateNode(const char* englishName, const char* chineseName, std::uint8_t kind,
                      std::initializer_list<std::pair<int, const char*>> slots) {
    UnitNode node;
    node.kind = kind;
    node.englishName = englishName;
    node.chineseName = chineseName;
    node.linkedNodes.fill(-1);
    node.cardSlots.fill(kSlotFromTemplate);
    // Slots not listed keep kSlotFromTemplate, and an unknown section also yields -1; ResolveSlot
    // looks no further than the template, so either value ends the lookup there.
    for (const auto& [slot, section] : slots) node.cardSlots[slot] = FindCommandBySection(section).value_or(-1);
    return node;
}

// An unknown section name leaves the slot empty rather than showing some other command.
int SlotValue(const char* section) {
    // kTemplate is a null pointer compared by address, so this test must come before the
    // dereference below.
    if (section == unit_rows::kTemplate) return kSlotFromTemplate;
    if (*section == '\0') return kSlotForcedEmpty;
    return FindCommandBySection(section).value_or(kSlotForcedEmpty);
}

std::vector<UnitNode> BuildNodes() {
    std::vector<UnitNode> nodes;
    nodes.reserve(kNodeCount);
    for (const unit_rows::NodeRow& row : unit_rows::kNodeRows) {
        UnitNode node;
        node.kind = row.kind;
        node.englishName = row.englishName;
        node.chineseName = row.chineseName;
        node.linkedNodes.fill(-1);
        node.cardSlots.fill(kSlotFromTemplate);
        for (const unit_rows::SlotEntry& entry : row.slots) {
            // Entries a row did not fill keep their default slot of -1 and are skipped.
            if (entry.slot < 0) continue;
            node.cardSlots[entry.slot] = SlotValue(entry.section);
            // Links are stored raw, cross links included, so Cross(31) stays 1031.
            node.linkedNodes[entry.slot] = entry.link;
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Must follow the order of the cards built in TemplateCards.
enum TemplateIndex { kPublicBuilding, kPublicProduction, kPublicUnit, kPublicHero };

const std::vector<UnitNode>& TemplateCards() {
    static const std::vector<UnitNode> cards = {
        TemplateNode("", "公有建筑", KIND_BUILDING, {}),
        TemplateNode("", "公有生产建筑", KIND_BUILDING, {{7, "CmdRally"}}),
        TemplateNode("normal", "公有单位", KIND_UNIT,
                     {{0, "CmdMove"}, {1, "CmdStop"}, {2, "CmdHoldPos"}, {3, "CmdAttack"}, {4, "CmdPatrol"}}),
        TemplateNode("normal", "公有英雄", KIND_HERO,
                     {{0, "CmdMove"}, {1, "CmdStop"}, {2, "CmdHoldPos"}, {3, "CmdAttack"}, {4, "CmdPatrol"},
                      {7, "CmdSelectSkill"}}),
    };
    return cards;
}

}  // namespace

const std::vector<UnitNode>& UnitCatalog() {
    static const std::vector<UnitNode> nodes = BuildNodes();
    return nodes;
}

const UnitNode& TemplateCard(std::uint8_t kind) {
    const std::vector<UnitNode>& cards = TemplateCards();
    switch (kind) {
        case KIND_PRODUCTION: return cards[kPublicProduction];
        case KIND_HERO: return cards[kPublicHero];
        case KIND_UNIT:
        case KIND_SUMMON: return cards[kPublicUnit];
        // KIND_BUILDING and any value outside the enum land here.
        default: return cards[kPublicBuilding];
    }
}

int ResolveSlot(int node, int slot) {
    if (!IsNodeNumber(node) || slot < 0 || slot >= kCardSlots) return -1;
    const UnitNode& unit = UnitCatalog()[node];
    int command = unit.cardSlots[slot];
    // Only kSlotFromTemplate falls back: Peasant (29) leaves slot 0 unset and gets the unit
    // template's CmdMove, while Zeppelin (11) holds kSlotForcedEmpty in slot 3 and stays empty
    // there although the unit template holds CmdAttack.
    if (command == kSlotFromTemplate) command = TemplateCard(unit.kind).cardSlots[slot];
    return IsCommandNumber(command) ? command : -1;
}

}  // namespace keycard
