/*
 * Builds the editor column's placement for one command. Each non-empty value of the record adds
 * rows from the top down, in a fixed order. Every placed control becomes visible with its top and
 * the text it shows, and controls never placed keep their hidden default. The running y is the
 * only state, so a skipped value leaves no gap.
 */
#include "editor/column_layout.h"

#include <tuple>
#include <utility>

#include "keyfile/value_lists.h"

namespace keycard {

namespace {

using C = ColumnControl;

void Place(ColumnLayout& layout, C control, int top, std::string piece = {}) {
    layout[control] = {true, top, std::move(piece)};
}

// A row of one hot-key edit and its label, or of one tip edit with the label beneath it.
void PlaceRow(ColumnLayout& layout, int& y, C edit, C label, int editOffset, int labelOffset, std::string piece) {
    y += kRowHeight;
    Place(layout, edit, y + editOffset, std::move(piece));
    Place(layout, label, y + labelOffset);
}

}  // namespace

ColumnLayout LayOutColumn(const CommandRecord& record) {
    ColumnLayout layout;
    // Starts one row above kFirstRowTop so that the first row placed lands on 268. A command with
    // a hot key and a two-level tip puts them at 268, 296 and 324, and its unhotkey row next at
    // 352.
    int y = kFirstRowTop - kRowHeight;

    if (const std::string& hotkey = record.value(Field::Hotkey); !hotkey.empty()) {
        SplitPieces keys = SplitList(hotkey);
        PlaceRow(layout, y, C::etHotKey, C::labHotKey, 0, 4, std::move(keys.pieces[0]));
        // The second and third keys stand on the same row as the first.
        if (!keys.pieces[1].empty()) Place(layout, C::etHotKey1, y, std::move(keys.pieces[1]));
        if (!keys.pieces[2].empty()) Place(layout, C::etHotKey2, y, std::move(keys.pieces[2]));
    }
    if (const std::string& tip = record.value(Field::Tip); !tip.empty()) {
        SplitPieces tips = LevelsOf(record, Field::Tip);
        PlaceRow(layout, y, C::etTip, C::labTip, 0, 0, std::move(tips.pieces[0]));
        for (auto [index, edit] : {std::pair{1, C::etTip1}, std::pair{2, C::etTip2}}) {
            if (tips.pieces[index].empty()) continue;
            y += kRowHeight;
            Place(layout, edit, y, std::move(tips.pieces[index]));
        }
    }
    if (const std::string& key = record.value(Field::UnHotkey); !key.empty()) {
        // The unhotkey row shifts its edit down 4 where the hot-key rows shift their label
        // instead, and only the first piece of its list is shown.
        PlaceRow(layout, y, C::etUnHotKey, C::labUnHotKey, 4, 0, std::move(SplitList(key).pieces[0]));
    }
    if (const std::string& tip = record.value(Field::UnTip); !tip.empty()) {
        // The second-face tip is shown whole, not split into levels.
        PlaceRow(layout, y, C::etUnTip, C::labUnTip, 0, 0, tip);
    }
    if (const std::string& key = record.value(Field::ResearchHotkey); !key.empty()) {
        PlaceRow(layout, y, C::etResearchHotKey, C::labResearchHotKey, 0, 4, std::move(SplitList(key).pieces[0]));
    }
    for (auto [field, edit, label] : {std::tuple{Field::ResearchTip, C::etResearchTip, C::labResearchTip},
                                      std::tuple{Field::ReviveTip, C::etReviveTip, C::labReviveTip},
                                      std::tuple{Field::AwakenTip, C::etAwakenTip, C::labAwakenTip}}) {
        if (const std::string& tip = record.value(field); !tip.empty()) PlaceRow(layout, y, edit, label, 0, 0, tip);
    }
    return layout;
}

}  // namespace keycard
