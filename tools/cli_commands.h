// The commands of reversi-cli. Each takes the arguments after its name, prints its
// result on standard output and returns the process exit code.
#pragma once

#include <string>
#include <vector>

namespace reversi::cli {

using Arguments = std::vector<std::string>;

int RunPerft(const Arguments& args);

// Prints a usage error on standard error; returns the exit code for it.
int UsageError(const std::string& message);

// Parses a whole decimal integer within [lowest, highest].
bool ParseInt(const std::string& text, int lowest, int highest, int& value);

}  // namespace reversi::cli
