#pragma once
// `keycard import`: the values of another key file's commands taken into a key file, saved at once.

#include <iosfwd>
#include <string>

namespace keycard {

// Takes the command values of the key file at otherPath into the key file at keyFilePath, saves only what differs
// from the defaults and prints how many commands changed. 0 when saved, 1 with the reason on err when either file
// could not be read or the key file not written; nothing is written then.
int RunImport(const std::string& keyFilePath, const std::string& otherPath, std::ostream& out, std::ostream& err);

}  // namespace keycard
