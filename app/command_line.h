#pragma once
// The program's arguments: subcommands that work on a key file without opening the window.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "catalog/language.h"

namespace keycard {

struct CommandLineResult {
    std::optional<int> exitCode;  // nullopt: open the window
    std::string registryPath;     // from --registry PATH, for the window
    std::optional<std::string> keyFile;  // from --file PATH: the key file the window edits
    Language language = Language::Chinese;  // from --lang, else the system's
};

// args excludes the program name. A leading "--lang zh_CN|en" overrides systemLanguage, the language the check's
// report is printed in and the window speaks.
CommandLineResult RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                 Language systemLanguage = Language::Chinese);

}  // namespace keycard
