// velmaro-cli: the calculation run without a window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmaro {

// Exit statuses of velmaro-cli.
enum TCliStatus : int {
    csAllPassed = 0,    // the report was written and every check passed
    csCheckFailed = 1,  // the report was written but a check failed
    csInputError = 2,   // the input (or the command line) could not be read
    csOtherError = 3,   // any other error
};

// Runs velmaro-cli with `args` (without the program name): the report text goes to `out`,
// messages to `err`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmaro
