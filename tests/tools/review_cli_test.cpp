// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli review end to end: one JSON line per turn whose exact values are those of
// reversi-cli solve --all, the summary lines, and the refusal of bad transcripts.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/board_text.h"
#include "game/transcript_reader.h"
#include "tests/support/cli_run.h"
#include "tests/support/slow_build.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using testing::RunCli;

// A whole game of the computer at level 3 against itself (reversi-cli match).
const std::string kGame =
    "c4e3f6c6d6e6b6c3c2d7f4a6c8g3b5f3f2f1h3h4f5c5d2c7d3h2b4e8b8a5e7a3a4f8f7g8b7a8g7a7"
    "g1h1a2h8h7a1g5c1b1d1e2g4b3g2e1b2h5d8h6g6";

// Splits on line feeds; getline drops the last line feed, so output ending in one yields no empty
// trailing element, which the exact line counts below depend on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Returns the first value of "name": in the line, either a quoted string with its quotes stripped
// or a bare run of digits, minus signs and lower-case letters such as true or -12; it returns an
// empty string when the field is absent.
std::string Field(const std::string& line, const std::string& name) {
  const std::regex pattern("\"" + name + "\":(\"[^\"]*\"|[-0-9a-z]+)");
  std::smatch match;
  if (!std::regex_search(line, match, pattern)) return {};
  std::string value = match[1];
  if (value.front() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// The score that solve --all gives the square, from its output.
int SolvedScore(const std::string& solveOutput, const std::string& square) {
  // Matches an entry such as {"square":"e3","score":-4}; when none is found the EXPECT fails and
  // 9999 is returned instead of calling stoi on an empty match, so the caller's comparison fails
  // too.
  const std::regex pattern("\\{\"square\":\"" + square + "\",\"score\":(-?[0-9]+)\\}");
  std::smatch match;
  EXPECT_TRUE(std::regex_search(solveOutput, match, pattern)) << solveOutput;
  return match.empty() ? 9999 : std::stoi(match[1]);
}

TEST(ReviewCliTest, ExactValuesAreThoseOfSolveAll) {
  // A whole game's estimates take minutes in the sanitizer builds; the library's review
  // test checks the same values against the solver there.
  if (testing::kSlowBuild) GTEST_SKIP() << "optimised builds only";
  testing::TempDir dir;
  const auto read = ReadTranscript(kGame);
  ASSERT_TRUE(std::holds_alternative<TranscriptGame>(read));
  const TranscriptGame& game = std::get<TranscriptGame>(read);

  const testing::CliRun run =
      RunCli(dir.path(), "review --threads 1 --exact-from 12 --transcript " + kGame);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // One JSON line per turn of the transcript, then one summary line.
  ASSERT_EQ(lines.size(), game.turns.size() + 1);
  int exactLines = 0;
  for (std::size_t i = 0; i < game.turns.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE(line);
    EXPECT_EQ(Field(line, "move"), std::to_string(i + 1));
    EXPECT_EQ(Field(line, "colour"),
              game.turns[i].before.MoverColour() == kBlack ? "black" : "white");
    EXPECT_EQ(Field(line, "square"), SquareName(game.turns[i].square));
    // The loss must be the best value minus the played value, for example bestValue 6 and value 2
    // give loss 4.
    EXPECT_EQ(std::stoi(Field(line, "loss")),
              std::stoi(Field(line, "bestValue")) - std::stoi(Field(line, "value")));
    // Only lines marked exact are compared with the solver; with --exact-from 12 the test expects
    // twelve of them.
    if (Field(line, "exact") != "true") continue;
    ++exactLines;
    // Solves the position before this turn and checks both the played square's value and the best
    // square's value against the scores it lists.
    const testing::CliRun solve = RunCli(
        dir.path(), "solve --all --board '" + FormatPositionText(game.turns[i].before) + "'");
    ASSERT_EQ(solve.status, 0) << solve.err;
    EXPECT_EQ(std::stoi(Field(line, "value")), SolvedScore(solve.out, Field(line, "square")));
    EXPECT_EQ(std::stoi(Field(line, "bestValue")), SolvedScore(solve.out, Field(line, "best")));
  }
  EXPECT_EQ(exactLines, 12);
  EXPECT_TRUE(std::regex_match(
      lines.back(),
      std::regex(R"(\{"game":1,"lossBlack":[0-9]+,"lossWhite":[0-9]+,"worst":\[.*\]\})")))
      << lines.back();
}

TEST(ReviewCliTest, ReviewsEveryGameOfAFileAndRefusesBadTranscripts) {
  testing::TempDir dir;
  {
    std::ofstream games(dir.path() / "games.txt");
    games << "f5d6c3d3c4 8-5\n\nf5f6e6f4\n";
  }
  const testing::CliRun run = RunCli(dir.path(), "review --exact-from 0 --games games.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5U + 1 + 4 + 1);
  EXPECT_EQ(Field(lines[5], "game"), "1");
  EXPECT_EQ(Field(lines[10], "game"), "2");
  EXPECT_EQ(Field(lines[6], "move"), "1");

  {
    std::ofstream games(dir.path() / "bad.txt");
    games << "f5d6\nf5d6e3 4-1\n";
  }
  const struct {
    std::string arguments;
    std::string says;
  } refused[] = {
      {"review --transcript f5d6c3x9", "move 4:"},
      {"review --transcript f5f5", "move 2:"},
      {"review --transcript --", "move 1: a pass where"},
      {"review --transcript f5d6c", "move 3:"},
      {"review --games bad.txt", "line 2, move 3:"},
      {"review --games missing.txt", "cannot read"},
      {"review", "one of --transcript and --games"},
      {"review --transcript f5 --games bad.txt", "one of --transcript and --games"},
      {"review --transcript f5 --exact-from 27", "--exact-from"},
      {"review --transcript f5 --threads 0", "--threads"},
  };
  // Each refused case must exit with status 2, print nothing on standard output and name its
  // problem on standard error.
  for (const auto& c : refused) {
    const testing::CliRun bad = RunCli(dir.path(), c.arguments);
    EXPECT_EQ(bad.status, 2) << c.arguments;
    EXPECT_TRUE(bad.out.empty()) << c.arguments;
    EXPECT_NE(bad.err.find(c.says), std::string::npos) << c.arguments << ": " << bad.err;
  }
}

}  // namespace
}  // namespace reversi
