/*
 * Scans each command's position section of a key file and collects every position key present
 * whose value ParseCardPosition rejects. Each entry keeps its section, key and value for a
 * warning.
 */
#include "keyfile/position_warnings.h"

#include <limits>

#include "catalog/button_positions.h"
#include "keyfile/profile_file.h"

namespace keycard {

std::vector<BadPosition> FindBadPositions(const FileContents& contents) {
    ProfileFile file;
    // With an empty path the bytes are only parsed; nothing here saves them.
    file.SetFile(std::string(), contents);
    std::vector<BadPosition> bad;
    for (int command = 0; command < kCommandCount; ++command) {
        const std::string_view section = PositionSection(command);
        file.SetSection(section);
        for (const PositionInfo& info : kPositions) {
            if (!file.HasKey(info.key)) continue;
            // The largest capacity cuts nothing, so the warning shows the whole value.
            std::string value = file.ReadValue(info.key, "", std::numeric_limits<std::size_t>::max());
            if (ParseCardPosition(value) < 0) bad.push_back({std::string(section), info.key, std::move(value)});
        }
    }
    return bad;
}

}  // namespace keycard
