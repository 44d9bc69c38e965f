#pragma once
// `keycard import`: the values of another key file's commands taken into a key file, saved at once.

#include <iosfwd>
#include <string>

#include "app/command_line_texts.h"

namespace keycard {

// Takes the command values of the key file at otherPath into the key file at keyFilePath, converted into its
// encoding, saves only what differs from the defaults and prints how many commands changed; the commands with a
// value that encoding cannot hold, left out, are named on err. 0 when saved; 2 when otherPath names no file; 1
// with the reason on err when either file could not be read or the key file not written; nothing is written then.
int RunImport(const std::string& keyFilePath, const std::string& otherPath, std::ostream& out, std::ostream& err,
              const CommandLineTexts& say);

}  // namespace keycard
