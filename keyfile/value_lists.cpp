#include "keyfile/value_lists.h"

#include <algorithm>

namespace keycard {

SplitPieces SplitList(std::string_view text, char separator, int limit) {
    SplitPieces out;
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
