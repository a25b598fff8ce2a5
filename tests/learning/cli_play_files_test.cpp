// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli play end to end: the logs and learned-move files that it leaves in the
// working directory's "headwork" are exactly what the rules give for the game it played.
#include <stdio.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/board_text.h"
#include "game/game_result.h"
#include "tests/support/game_files_check.h"
#include "tests/support/learning_files.h"
#include "tests/support/play_json.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::Between;
using reversi::testing::FilesAfterLearning;
using reversi::testing::IntField;
using reversi::testing::LearnedFiles;
using reversi::testing::LoggedGame;
using reversi::testing::ReadBytes;
using reversi::testing::RebuildGameFromLogs;
using reversi::testing::TempDir;

// What reversi-cli play printed, the fields these checks need.
struct PlayedGame {
  int moveCount = -1;
  int gameActive = -1;
  std::string results;
  std::optional<Board> board;
};

PlayedGame RunPlay(const std::filesystem::path& directory, const std::string& arguments) {
  const std::string command =
      "cd '" + directory.string() + "' && '" REVERSI_CLI_PATH "' play " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string json;
  char buffer[4096];
  for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    json.append(buffer, n);
  }
  const int status = pipe ? ::pclose(pipe) : -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  PlayedGame game;
  game.moveCount = IntField(json, "moveCount");
  game.gameActive = IntField(json, "gameActive");
  game.results = Between(json, "\"results\":[", ']');
  std::string rows = Between(json, "\"board\":[", ']');
  std::erase(rows, '"');
  std::replace(rows.begin(), rows.end(), ',', '\n');
  game.board = BoardFromPicture(rows);
  EXPECT_TRUE(game.board) << json;
  return game;
}

// The colour whose log a finished game learns, from its result text.
int LearnedColour(const std::string& results, int humanIsWhite) {
  GameResult result = GameResult::kDraw;
  if (results == "\"You Win!\"") result = GameResult::kWin;
  if (results == "\"You Lose!\"") result = GameResult::kLoss;
  EXPECT_TRUE(result != GameResult::kDraw || results == "\"Draw Game!\"") << results;
  return LearningColour(result, humanIsWhite);
}

// Every square in order, again and again: each click that is legal is played, so the
// human plays on until the game is over.
std::string ClicksUntilTheEnd() {
  std::string clicks;
  for (int round = 0; round < 60; ++round) {
    for (int square = 0; square < kSquares; ++square)
      clicks += SquareName(square) + " ";
  }
  return clicks;
}

const std::string kStartSquares =
    std::string(27, '0') + "21" + std::string(6, '0') + "12" + std::string(27, '0');
const std::string kStartSquaresExchanged =
    std::string(27, '0') + "12" + std::string(6, '0') + "21" + std::string(27, '0');

TEST(CliPlayFilesTest, TheFirstMoveIsLoggedByteForByte) {
  TempDir dir;
  const PlayedGame game = RunPlay(dir.path(), "d3");
  ASSERT_EQ(game.moveCount, 2);
  const std::filesystem::path headwork = dir.path() / "headwork";
  std::string black;
  std::string white;
  for (const char* move : {"19", "26", "44", "37"}) {
    black += kStartSquares + "0\n" + move + "\n";
    white += kStartSquaresExchanged + "1\n" + move + "\n";
  }
  EXPECT_EQ(ReadBytes(headwork / "b_log").substr(0, black.size()), black);
  EXPECT_EQ(ReadBytes(headwork / "w_log").substr(0, white.size()), white);

  LoggedGame logged;
  ASSERT_TRUE(RebuildGameFromLogs(headwork, logged));
  EXPECT_EQ(logged.moves.size(), 2u);
  EXPECT_EQ(logged.after.cells, game.board->cells);
  EXPECT_TRUE(LearnedFiles(headwork).empty());
}

// Whole games in a row in one directory: each leaves the logs of the game it played and
// adds the first moveCount records of the winner's log to what the earlier games learned.
// The second game meets what the first learned. (Level 5: the lowest that learns.)
TEST(CliPlayFilesTest, WholeGamesLeaveTheLogsAndLearnedFilesOfTheRules) {
  const std::string clicks = ClicksUntilTheEnd();
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  std::map<std::string, std::string> learned;
  for (int humanIsWhite : {0, 0, 1}) {
    SCOPED_TRACE(humanIsWhite);
    const std::string colour = humanIsWhite != 0 ? "--as white " : "--as black ";
    const PlayedGame game = RunPlay(dir.path(), colour + "--level 5 " + clicks);
    ASSERT_EQ(game.gameActive, 0);
    LoggedGame logged;
    ASSERT_TRUE(RebuildGameFromLogs(headwork, logged));
    EXPECT_EQ(logged.moves.size(), static_cast<std::size_t>(game.moveCount));
    EXPECT_EQ(logged.after.cells, game.board->cells);

    const std::map<std::string, std::string> expected = FilesAfterLearning(
        headwork, learned, LearnedColour(game.results, humanIsWhite), game.moveCount);
    EXPECT_EQ(LearnedFiles(headwork), expected);
    EXPECT_FALSE(expected.empty());
    learned = expected;
  }
}

}  // namespace
}  // namespace reversi
