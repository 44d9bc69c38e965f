/*
 * Wraps ApplyGridLayout as a TableEdit for EditKeyFile, which locks, loads and saves;
 * ReportChanged turns the outcome into the exit code.
 */
#include "app/grid_command.h"

#include "app/key_file_command.h"

namespace keycard {

int RunGrid(const std::string& keyFilePath, const GridKeys& keys, const GridOptions& options, std::ostream& out,
            std::ostream& err, const CommandLineTexts& say) {
    const TableEdit grid = [&](HotkeyTable& table, TextEncoding encoding) -> std::optional<int> {
        return ApplyGridLayout(table, keys, options, encoding);
    };
    return ReportChanged(EditKeyFile(keyFilePath, grid, err, say), out, say);
}

}  // namespace keycard
