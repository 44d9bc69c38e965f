#include "app/window_fixture.h"

namespace keycard::testing {

std::string HiveText(const std::string& gameValues, const std::string& gamePlayValues) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win32\n";
    if (!gameValues.empty()) text += "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1700000000\n" + gameValues;
    if (!gamePlayValues.empty()) {
        text += "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] 1700000000\n" + gamePlayValues;
    }
    return text;
}

}  // namespace keycard::testing
