#pragma once
// Hot-key lists and tip lists: up to three pieces, one per level, separated by ",".

#include <array>
#include <string>
#include <string_view>

#include "catalog/command_record.h"

namespace keycard {

struct SplitPieces {
    std::array<std::string, 3> pieces;  // missing pieces are empty
    int last = 0;                       // index of the last piece written: separators consumed
};

// Splits at separator into at most limit (1..3) pieces; text after the limit's last separator is ignored.
SplitPieces SplitList(std::string_view text, char separator = ',', int limit = 3);

// The levels of a record's value: one that is one text (catalog/one_text_values.h) is its only level, whatever
// commas it holds.
SplitPieces LevelsOf(const CommandRecord& record, Field field);

}  // namespace keycard
