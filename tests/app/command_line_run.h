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

// Run on a system whose language is English unless told otherwise.
Outcome RunKeycard(const std::vector<std::string>& args, Language systemLanguage = Language::English);

}  // namespace keycard::testing
