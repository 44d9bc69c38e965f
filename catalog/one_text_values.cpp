/*
 * Decides whether the game reads a value whole or splits it at its commas, going by the catalog's
 * default tip rather than the record's own text.
 */
#include "catalog/one_text_values.h"

#include <algorithm>
#include <string_view>

#include "catalog/command_catalog.h"

namespace keycard {

namespace {

// Single-level abilities whose tip holds commas: Storm, Earth, And Fire.
constexpr std::string_view kOneTextTipsWithCommas[] = {"ANef"};

bool TipIsOneText(const CommandRecord& command) {
    // Looked up by section so that a record from a loaded file finds its catalog defaults; an
    // unknown section counts as a list.
    const std::optional<int> number = FindCommandBySection(command.sectionName);
    if (!number) return false;
    const CommandRecord& defaults = CommandCatalog()[static_cast<std::size_t>(*number)];
    return defaults.value(Field::Tip).find(',') == std::string::npos ||
           std::ranges::find(kOneTextTipsWithCommas, std::string_view(defaults.sectionName)) !=
               std::end(kOneTextTipsWithCommas);
}

}  // namespace

bool IsOneText(const CommandRecord& command, Field field) {
    switch (field) {
        case Field::Hotkey:
        case Field::UnHotkey:
        case Field::ResearchHotkey: return false;
        case Field::Tip: return TipIsOneText(command);
        // UnTip, ResearchTip, ReviveTip and AwakenTip are always one text.
        default: return true;
    }
}

}  // namespace keycard
