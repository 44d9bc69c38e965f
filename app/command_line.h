#pragma once
// The program's arguments: subcommands that work on a key file without opening the window.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace keycard {

struct CommandLineResult {
    std::optional<int> exitCode;  // nullopt: open the window
    std::string registryPath;     // from --registry PATH, for the window
    std::optional<std::string> keyFile;  // from --file PATH: the key file the window edits
};

// args excludes the program name.
CommandLineResult RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace keycard
