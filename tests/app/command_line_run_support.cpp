/*
 * Runs the command line with string streams standing in for standard output and error, and returns
 * its result with both texts.
 */
#include "app/command_line_run.h"

#include <sstream>

namespace keycard::testing {

Outcome RunKeycard(const std::vector<std::string>& args, Language systemLanguage) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineResult result = RunCommandLine(args, out, err, systemLanguage);
    return {std::move(result), out.str(), err.str()};
}

}  // namespace keycard::testing
