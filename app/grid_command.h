#pragma once
// `keycard grid`: a grid layout laid over every command card of a key file, saved at once.

#include <iosfwd>
#include <string>

#include "app/command_line_texts.h"
#include "editor/grid_layout.h"

namespace keycard {

// Loads the key file, gives every button the key of the slot where it stands (as options say), saves only what
// differs from the defaults and prints how many commands changed. 0 when saved, 1 with the reason on err when
// the file could not be read or written.
int RunGrid(const std::string& keyFilePath, const GridKeys& keys, const GridOptions& options, std::ostream& out,
            std::ostream& err, const CommandLineTexts& say);

}  // namespace keycard
