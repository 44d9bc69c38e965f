#pragma once
// The buildings, units, heroes and build panels whose command cards the editor shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace keycard {

constexpr int kNodeCount = 157;
constexpr int kCardSlots = 12;
constexpr int kCrossLink = 1000;   // a link of kCrossLink + n opens node n without making it a tree child
constexpr int kSlotFromTemplate = -1;
constexpr int kSlotForcedEmpty = -2;

enum NodeKind : std::uint8_t {
    KIND_BUILDING = 0,
    KIND_PRODUCTION = 1,
    KIND_HERO = 2,
    KIND_UNIT = 3,
    KIND_SUMMON = 4,
};

struct UnitNode {
    std::uint8_t kind = KIND_BUILDING;
    std::string englishName;  // ASCII
    std::string chineseName;  // UTF-8: only ever shown
    std::array<int, kCardSlots> linkedNodes{};  // -1 none, 0..156 tree child, 1000 + n cross link
    std::array<int, kCardSlots> cardSlots{};    // command number, -1 from the template, -2 forced empty
};

// All 157 nodes, indexed by node number.
const std::vector<UnitNode>& UnitCatalog();

inline bool IsNodeNumber(int n) { return n >= 0 && n < kNodeCount; }

// Buildings' cards: production buildings' too.
inline bool IsBuildingKind(std::uint8_t kind) { return kind == KIND_BUILDING || kind == KIND_PRODUCTION; }

// The public default card of a node kind (summons use the unit card).
const UnitNode& TemplateCard(std::uint8_t kind);

// The command shown in slot s of node n after the template fallback, or a negative value for an empty slot.
int ResolveSlot(int node, int slot);

}  // namespace keycard
