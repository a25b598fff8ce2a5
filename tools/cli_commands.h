// The commands of reversi-cli. Each takes the arguments after its name, prints its
// result on standard output and returns the process exit code.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace reversi::cli {

using Arguments = std::vector<std::string>;

int RunPerft(const Arguments& args);
int RunPlay(const Arguments& args);
int RunSearch(const Arguments& args);
int RunSolve(const Arguments& args);

// Prints a usage error on standard error; returns the exit code for it.
int UsageError(const std::string& message);

// Parses a whole decimal integer within [lowest, highest].
bool ParseInt(const std::string& text, int lowest, int highest, int& value);

// "black" or "white" as a colour value; nothing for anything else.
std::optional<int> ParseColourName(const std::string& text);

// A click may lie anywhere right of and below the board's top left corner; the game
// ignores clicks beyond the board.
inline constexpr int kMaxPixel = std::numeric_limits<int>::max();

}  // namespace reversi::cli
