#include "app/grid_command.h"

#include "app/key_file_command.h"

namespace keycard {

int RunGrid(const std::string& keyFilePath, const GridKeys& keys, const GridOptions& options, std::ostream& out,
            std::ostream& err) {
    return ReportChanged(
        EditKeyFile(keyFilePath, [&](HotkeyTable& table) { return ApplyGridLayout(table, keys, options); }, err), out);
}

}  // namespace keycard
