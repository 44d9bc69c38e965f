#include "app/import_command.h"

#include <ostream>

#include "app/key_file_command.h"
#include "keyfile/key_file_import.h"

namespace keycard {

int RunImport(const std::string& keyFilePath, const std::string& otherPath, std::ostream& out, std::ostream& err) {
    std::string problem;
    const std::optional<HotkeyTable> other = LoadNamedKeyFile(otherPath, problem);
    if (!other) {
        err << "keycard: cannot import " << otherPath << ": " << problem << "\n";
        return 1;
    }
    return ReportChanged(EditKeyFile(keyFilePath, [&](HotkeyTable& table) { return ImportHotkeys(table, *other); }, err),
                         out);
}

}  // namespace keycard
