#pragma once
// Which rows of the editor column a command has, where they stand and what each shows.
// Rows the command lacks are hidden and the rows below move up one row height.

#include <array>
#include <cstddef>
#include <string>

#include "catalog/command_record.h"

namespace keycard {

enum class ColumnControl : int {
    etHotKey, etHotKey1, etHotKey2, labHotKey,
    etTip, etTip1, etTip2, labTip,
    labUnHotKey, etUnHotKey, etUnTip, labUnTip,
    labResearchHotKey, etResearchHotKey, etResearchTip, labResearchTip,
    etReviveTip, labReviveTip, etAwakenTip, labAwakenTip,
};
constexpr std::size_t kColumnControlCount = 20;

constexpr int kFirstRowTop = 268;  // top of etHotKey, which never moves
constexpr int kRowHeight = 28;

struct ControlPlacement {
    bool visible = false;
    int top = 0;        // window client coordinates; meaningful while visible
    std::string piece;  // hot-key edit: its list piece; tip edit: its coded text; empty for labels and hidden edits
};

struct ColumnLayout {
    std::array<ControlPlacement, kColumnControlCount> controls;

    ControlPlacement& operator[](ColumnControl c) { return controls[static_cast<std::size_t>(c)]; }
    const ControlPlacement& operator[](ColumnControl c) const { return controls[static_cast<std::size_t>(c)]; }
};

ColumnLayout LayOutColumn(const CommandRecord& record);

}  // namespace keycard
