#pragma once
// Which values the game reads as one text and which as a list with one piece per level ("A,B,C"): it splits an
// unquoted value at its commas and takes a value in double quotes whole.

#include "catalog/command_record.h"

namespace keycard {

// Hot-key lists are lists. A Tip is one text when its command has a single level: its default holds no comma, or
// the command is a single-level ability whose name holds commas. Every other tip is one text.
bool IsOneText(const CommandRecord& command, Field field);

}  // namespace keycard
