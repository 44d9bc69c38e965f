/*
 * Turns a grid description into twelve card keys and writes them into the hot-key table.
 * ParseGridLayout accepts a preset name or twelve distinct keys. ApplyGridLayout takes each
 * command's slot from its Button position or else from ChooseSlots, which ranks every command's
 * slots over all resolved cards, then lets SetList rewrite the hot-key, un-hot-key and research
 * lists and their tips. A copy taken first decides which records changed.
 */
#include "editor/grid_layout.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "catalog/button_positions.h"
#include "catalog/command_catalog.h"
#include "editor/auto_tip.h"
#include "editor/button_moves.h"

namespace keycard {

namespace {

struct NamedGrid {
    std::string_view name;
    std::string_view keys;
};

// Matched against the lower-cased text; a preset's keys then pass the same checks as typed ones.
constexpr NamedGrid kPresets[] = {
    {"qwerty", "QWERASDFZXCV"},
    {"qwertz", "QWERASDFYXCV"},
    {"azerty", "AZERQSDFWXCV"},
};

// Compared with the catalog's default list, not the record's, so such a command is skipped even
// after its key was rebound.
constexpr std::string_view kEscapeKey = "512";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Where each command sits: for every node, the command in each slot (negative for none).
using Card = std::array<int, kCardSlots>;

std::vector<Card> ResolvedCards() {
    std::vector<Card> cards(kNodeCount);
    for (int node = 0; node < kNodeCount; ++node) {
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const int c = ResolveSlot(node, slot);
            // Whatever is not a command number becomes -1, the empty slot ChooseSlots tests with <
            // 0.
            cards[node][slot] = IsCommandNumber(c) ? c : -1;
        }
    }
    return cards;
}

// The slot whose key a command takes, or -1 when it sits on no card: among its own slots one that is free on
// every card it sits on, then the one it holds most often, then the lower.
std::vector<int> ChooseSlots(const std::vector<Card>& cards) {
    // uses[c][slot] counts the cards holding c in that slot; nodesOf[c] lists the cards c sits on.
    std::vector<std::array<int, kCardSlots>> uses(kCommandCount);
    std::vector<std::vector<int>> nodesOf(kCommandCount);
    for (int node = 0; node < kNodeCount; ++node) {
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const int c = cards[node][slot];
            if (c < 0) continue;
            // The back() test stops a card holding c in several slots from being listed again for
            // each; any repeat left only makes freeEverywhere test that card twice.
            if (++uses[c][slot] == 1 || nodesOf[c].empty() || nodesOf[c].back() != node) nodesOf[c].push_back(node);
        }
    }
    std::vector<int> chosen(kCommandCount, -1);
    for (int c = 0; c < kCommandCount; ++c) {
        auto freeEverywhere = [&](int slot) {
            return std::all_of(nodesOf[c].begin(), nodesOf[c].end(), [&](int node) {
                return cards[node][slot] < 0 || cards[node][slot] == c;
            });
        };
        std::pair<bool, int> best{false, 0};  // (free everywhere, uses): higher wins, the lower slot on a tie
        for (int slot = 0; slot < kCardSlots; ++slot) {
            if (uses[c][slot] == 0) continue;
            const std::pair<bool, int> rank{freeEverywhere(slot), uses[c][slot]};
            // The bool ranks first: c on three cards, slot 5 on two and slot 2 on one, slot 5
            // taken by another command on the third and slot 2 empty on the others, gives (true,
            // 1) over (false, 2), so slot 2. The strict > keeps the lower slot on a tie.
            if (chosen[c] < 0 || rank > best) {
                chosen[c] = slot;
                best = rank;
            }
        }
    }
    return chosen;
}

int PieceCount(std::string_view list) {
    return static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

std::string RepeatKey(char key, int pieces) {
    std::string list(1, key);
    // At most three pieces: key Q for a five-piece list gives "Q,Q,Q".
    for (int i = 1; i < std::min(pieces, 3); ++i) (list += ',') += key;
    return list;
}

// Sets one key list to key (as many pieces as the defaults have, else as the record has) and its tips after it,
// each made from the tip the record holds; one that would no longer fit stays as it is.
void SetList(CommandRecord& record, const CommandRecord& defaults, Field list, char key,
             std::initializer_list<Field> tips, bool keepTips, TextEncoding encoding) {
    const std::string& base = defaults.value(list).empty() ? record.value(list) : defaults.value(list);
    if (base.empty()) return;
    const std::string keys = RepeatKey(key, PieceCount(base));
    // Returning before the tips means a second run of the same grid leaves the tips alone.
    if (record.value(list) == keys) return;
    record.value(list) = keys;
    if (keepTips) return;
    for (Field tip : tips) {
        if (record.value(tip).empty()) continue;
        if (auto text = AutoTipValue(record, tip, static_cast<unsigned char>(key), encoding)) {
            record.value(tip) = std::move(*text);
        }
    }
}

}  // namespace

std::optional<GridKeys> ParseGridLayout(std::string_view text, std::string& problem) {
    std::string keys(text);
    for (const NamedGrid& preset : kPresets) {
        if (Lower(text) == preset.name) keys = preset.keys;
    }
    if (keys.size() != kCardSlots) {
        problem = "a grid is qwerty, qwertz, azerty or twelve keys, row by row (e.g. QWERASDFZXCV)";
        return std::nullopt;
    }
    GridKeys grid{};
    for (int i = 0; i < kCardSlots; ++i) {
        // Upper-cased before the checks, so "qwerasdfzxcv" gives the same grid as the qwerty
        // preset.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(keys[i])));
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            problem = std::string("'") + keys[i] + "' is not a key of a grid: use letters A-Z or digits 0-9";
            return std::nullopt;
        }
        if (std::find(grid.begin(), grid.begin() + i, c) != grid.begin() + i) {
            problem = std::string("the key ") + c + " appears twice in the grid";
            return std::nullopt;
        }
        grid[i] = c;
    }
    return grid;
}

int ApplyGridLayout(HotkeyTable& table, const GridKeys& keys, const GridOptions& options, TextEncoding encoding) {
    // Built on the first call and reused; it takes no table, so it can't see any table's moved
    // positions.
    static const std::vector<int> slots = ChooseSlots(ResolvedCards());
    const std::vector<CommandRecord>& defaults = CommandCatalog();
    // Copied before the position reset, so a record whose positions alone were reset counts as
    // changed.
    const HotkeyTable before = table;
    if (options.resetPositions) ResetAllPositions(table);
    const bool keepTips = options.keepTips;
    for (int c = 0; c < kCommandCount && c < static_cast<int>(table.size()); ++c) {
        if (slots[c] < 0 || defaults[c].value(Field::Hotkey) == kEscapeKey) continue;
        CommandRecord& record = table[c];
        const int given = record.position(Position::Button);
        // A held position wins over the computed slot, so a moved button takes the key of where it
        // stands.
        const int slot = given != kNoPosition ? given : slots[c];
        const int secondFace = record.position(Position::Unbutton);
        const char key = keys[slot];
        SetList(record, defaults[c], Field::Hotkey, key, {Field::Tip, Field::ReviveTip, Field::AwakenTip}, keepTips,
                encoding);
        SetList(record, defaults[c], Field::UnHotkey, keys[secondFace != kNoPosition ? secondFace : slot], {Field::UnTip},
                keepTips, encoding);
        const int learnSlot = ResolvedPosition(table, c, Position::Research);
        // Without a research position the key is slots[c] % 4, the top-row slot of the same
        // column: slot 9 gives slot 1, W in the qwerty preset.
        SetList(record, defaults[c], Field::ResearchHotkey, keys[learnSlot >= 0 ? learnSlot : slots[c] % 4],
                {Field::ResearchTip}, keepTips, encoding);
    }
    int changed = 0;
    for (std::size_t c = 0; c < table.size() && c < before.size(); ++c) {
        // Only values and positions are compared; a record already marked modified but left
        // unchanged is not counted.
        if (table[c].values == before[c].values && table[c].positions == before[c].positions) continue;
        table[c].modified = true;
        ++changed;
    }
    return changed;
}

}  // namespace keycard
