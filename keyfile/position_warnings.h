#pragma once
// Position lines of a key file that place no button: the game and keycard ignore them, the player may not know.

#include <string>
#include <vector>

#include "keyfile/atomic_file.h"

namespace keycard {

struct BadPosition {
    std::string section;  // as the catalog spells it
    std::string key;      // Buttonpos, Unbuttonpos or Researchbuttonpos
    std::string value;    // the file's bytes, quotes and blanks around it taken off
};

// Every position key of the commands' position sections whose value is no card slot, in command order.
std::vector<BadPosition> FindBadPositions(const FileContents& file);

}  // namespace keycard
