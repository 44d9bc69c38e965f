/*
 * Records a table change as per-command before and after copies and replays it either way. Both
 * diffs compare whole records; ApplyTableChange writes back the chosen side.
 */
#include "editor/table_change.h"

namespace keycard {

TableChange DiffTables(const HotkeyTable& before, const HotkeyTable& after) {
    TableChange change;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i]) change.records.push_back({static_cast<int>(i), before[i], after[i]});
    }
    return change;
}

TableChange DiffRecord(int command, const CommandRecord& before, const CommandRecord& after) {
    TableChange change;
    if (before != after) change.records.push_back({command, before, after});
    return change;
}

void ApplyTableChange(HotkeyTable& table, const TableChange& change, bool forward) {
    for (const TableChange::Record& record : change.records) {
        // A command outside the table is skipped, so a change from a longer table applies in part.
        if (record.command < 0 || static_cast<std::size_t>(record.command) >= table.size()) continue;
        CommandRecord& target = table[static_cast<std::size_t>(record.command)];
        target = forward ? record.after : record.before;
        // Set after the copy, which overwrote the flag.
        target.modified = true;
    }
}

}  // namespace keycard
