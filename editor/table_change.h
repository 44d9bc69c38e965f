#pragma once
// One change of the working table as the records it altered, before and after, so that it can be taken back and
// made again however it was made (an edit of a button, a reset, a grid, an import).

#include <vector>

#include "keyfile/hotkey_table.h"

namespace keycard {

struct TableChange {
    struct Record {
        int command;
        CommandRecord before;
        CommandRecord after;
    };
    std::vector<Record> records;  // by command number

    bool empty() const { return records.empty(); }
};

// The records that differ between two tables of the same commands, in anything they hold.
TableChange DiffTables(const HotkeyTable& before, const HotkeyTable& after);

// The same for one record of the table.
TableChange DiffRecord(int command, const CommandRecord& before, const CommandRecord& after);

// Puts the change's after (forward) or before records into the table. Every record put back stays marked
// modified: a save since may have written its other value, which the next save must then replace.
void ApplyTableChange(HotkeyTable& table, const TableChange& change, bool forward);

}  // namespace keycard
