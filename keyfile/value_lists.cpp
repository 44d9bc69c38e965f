/*
 * Splits a value into up to three level pieces at a separator, unless the catalog marks that field
 * as one text.
 */
#include "keyfile/value_lists.h"

#include <algorithm>

#include "catalog/one_text_values.h"

namespace keycard {

SplitPieces SplitList(std::string_view text, char separator, int limit) {
    SplitPieces out;
    // The limit is held to 1..3 to fit pieces: "a,b,c,d" with limit 3 gives "a", "b", "c" and last
    // 2, and "d" is dropped.
    limit = std::clamp(limit, 1, 3);
    int j = 0;
    for (char c : text) {
        if (c == separator) {
            if (j >= limit - 1) break;
            ++j;
        } else {
            out.pieces[j] += c;
        }
    }
    out.last = j;
    return out;
}

}  // namespace keycard

namespace keycard {

SplitPieces LevelsOf(const CommandRecord& record, Field field) {
    const std::string& value = record.value(field);
    // A one-text value keeps its commas and becomes level 0 whole, with last 0.
    if (!IsOneText(record, field)) return SplitList(value);
    SplitPieces whole;
    whole.pieces[0] = value;
    return whole;
}

}  // namespace keycard
