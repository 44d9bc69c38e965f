#pragma once
// The command line's history of a key file: list its earlier versions and bring one back.

#include <iosfwd>
#include <string>

namespace keycard {

// "keycard history": the key file's versions, one a line ("N<TAB>YYYY-MM-DD HH:MM:SS<TAB>SIZE bytes", local time),
// numbered from 1 for the newest, then its backup as "bak". The exit code.
int RunHistory(const std::string& keyFilePath, std::ostream& out, std::ostream& err);

// "keycard restore N|bak": replaces the key file, under its lock, with that version; the file as it was becomes a
// version first. Exit 2 for a name the list doesn't hold, 1 when the restore fails.
int RunRestore(const std::string& keyFilePath, const std::string& name, std::ostream& out, std::ostream& err);

}  // namespace keycard
