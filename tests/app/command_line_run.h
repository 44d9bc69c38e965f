#pragma once
// Runs the program's command line in the test's process and keeps what it printed.

#include <string>
#include <vector>

#include "app/command_line.h"

namespace keycard::testing {

struct Outcome {
    CommandLineResult result;
    std::string out;
    std::string err;
};

Outcome RunKeycard(const std::vector<std::string>& args);

}  // namespace keycard::testing
