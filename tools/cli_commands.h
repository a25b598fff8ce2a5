// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of reversi-cli. Each takes the arguments after its name, prints its
// result on standard output and returns the process exit code.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reversi {
class LearningStore;
}

namespace reversi::cli {

using Arguments = std::vector<std::string>;

int RunBook(const Arguments& args);
int RunMatch(const Arguments& args);
int RunPerft(const Arguments& args);
int RunPlay(const Arguments& args);
int RunReview(const Arguments& args);
int RunSearch(const Arguments& args);
int RunSolve(const Arguments& args);

// Each command's usage, from its option table: the synopsis, then one line per option.
std::string BookHelp();
std::string MatchHelp();
std::string PerftHelp();
std::string PlayHelp();
std::string ReviewHelp();
std::string SearchHelp();
std::string SolveHelp();

// Prints a usage error on standard error; returns the exit code for it.
int UsageError(const std::string& message);
// The same for an error in a command's options, with a second line that says where that
// command's help is.
int OptionError(std::string_view command, const std::string& message);

// The argument as an error line shows it: in single quotes, a quote, a backslash and every
// byte that is not printable ASCII escaped (\n, \t, \xHH, ...), and cut after
// kQuotedArgumentLimit bytes with "..." after the closing quote, so that no argument can
// break the line, move the cursor or fill the screen.
std::string QuoteArgument(std::string_view argument);
inline constexpr std::size_t kQuotedArgumentLimit = 40;

// Puts /dev/null, opened for reading only, on any of the standard descriptors 0, 1 and 2
// that is closed: no file the program opens can then take the place of its output, and
// writing to a closed standard output still fails.
void ReserveStandardDescriptors();

// Flushes standard output. When any of the output could not be written (a full disk, a
// closed standard output), says so in one line on standard error and returns 1; otherwise
// returns exitCode.
int FinishOutput(int exitCode);

// When the learned evaluation's weights cannot be read, says so on standard error: the
// top level then plays Level 9's search.
void WarnIfNoLearnedWeights();

// Parses a whole decimal integer within [lowest, highest].
bool ParseInt(const std::string& text, int lowest, int highest, int& value);

// "black" or "white" as a colour value; nothing for anything else.
std::optional<int> ParseColourName(const std::string& text);

// The folder of logs and learned moves: "headwork" in the working directory, which scripts
// rely on, unless the command is given "--headwork DIR".
inline constexpr char kHeadworkOption[] = "--headwork";
inline constexpr char kDefaultHeadwork[] = "headwork";

// The switch of the results book, for play and match.
inline constexpr char kLearnResultsOption[] = "--learn-results";
inline constexpr char kLearnResultsHelp[] = "learn from results: record games, choose by result";

// Says on standard error, in one line, why the game neither logs nor learns in the store's
// folder, when it does not; nothing otherwise.
void ReportReadOnlyHeadwork(const LearningStore& store);

// A click may lie anywhere right of and below the board's top left corner; the game
// ignores clicks beyond the board.
inline constexpr int kMaxPixel = std::numeric_limits<int>::max();

}  // namespace reversi::cli
