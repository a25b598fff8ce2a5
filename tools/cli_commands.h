// The commands of reversi-cli. Each takes the arguments after its name, prints its
// result on standard output and returns the process exit code.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace reversi::cli {

using Arguments = std::vector<std::string>;

int RunMatch(const Arguments& args);
int RunPerft(const Arguments& args);
int RunPlay(const Arguments& args);
int RunSearch(const Arguments& args);

// Prints a usage error on standard error; returns the exit code for it.
int UsageError(const std::string& message);

// Parses a whole decimal integer within [lowest, highest].
bool ParseInt(const std::string& text, int lowest, int highest, int& value);

// "black" or "white" as a colour value; nothing for anything else.
std::optional<int> ParseColourName(const std::string& text);

// The folder of logs and learned moves: "headwork" in the working directory, which scripts
// rely on, unless the command is given "--headwork DIR".
inline constexpr char kHeadworkOption[] = "--headwork";
inline constexpr char kDefaultHeadwork[] = "headwork";

// The value of the option at args[i] (as in "--headwork DIR"): moves i onto it. Nothing
// when the value is missing or empty.
std::optional<std::string> TakeOptionValue(const Arguments& args, std::size_t& i);

// A click may lie anywhere right of and below the board's top left corner; the game
// ignores clicks beyond the board.
inline constexpr int kMaxPixel = std::numeric_limits<int>::max();

}  // namespace reversi::cli
