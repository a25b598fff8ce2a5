// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the learning store: what a finished game leaves behind, and what
// the next game does with it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/game.h"
#include "learning/game_log.h"
#include "learning/learning_store.h"
#include "learning/position_key.h"
#include "tests/support/board_clicks.h"
#include "tests/support/fake_host.h"
#include "tests/support/game_files_check.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/scripted_moves.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::ClickAtPixel;
using reversi::testing::FakeHost;
using reversi::testing::FilesAfterLearning;
using reversi::testing::FirstLegalSquare;
using reversi::testing::GameFixture;
using reversi::testing::LastLegalSquare;
using reversi::testing::LearnedFiles;
using reversi::testing::LoggedGame;
using reversi::testing::ReadBytes;
using reversi::testing::RebuildGameFromLogs;
using reversi::testing::SplitLines;
using reversi::testing::TempDir;

class LearningGameTest : public ::testing::Test, protected GameFixture {
 protected:
  LearningGameTest() {
    host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
  }

  // The human clicks the square that `human` picks until the game is over.
  void PlayOut(int (*human)(const Board&)) {
    for (int clicks = 0; game.state().gameActive == 1; ++clicks) {
      ASSERT_LT(clicks, 64);
      ASSERT_TRUE(game.state().HumanToMove());
      const int square = human(game.state().board);
      ASSERT_TRUE(IsSquareNumber(square));
      game.OnSquareClicked(square);
    }
  }

  std::filesystem::path Dir() const { return store.directory(); }
  std::string Log(const char* name) const { return ReadBytes(Dir() / name); }
};

// The first game ends in the computer's win and teaches white's log; the second game, with
// the same human moves, has the computer play every learned position without a search and
// so repeats the first game move for move.
TEST_F(LearningGameTest, TheNextGamePlaysLearnedMovesWithoutSearching) {
  game.NewGameAsBlack();
  PlayOut(FirstLegalSquare);
  ASSERT_EQ(host.results, std::vector<std::string>{"You Lose!"});
  const int moveCount = game.state().moveCount;
  const std::string blackLog = Log(kBlackLogName);
  const std::string whiteLog = Log(kWhiteLogName);
  // Four records of two lines per move in each log; passes add none.
  EXPECT_EQ(SplitLines(blackLog).size(), static_cast<std::size_t>(8 * moveCount));
  EXPECT_EQ(SplitLines(whiteLog).size(), static_cast<std::size_t>(8 * moveCount));

  // Learned: the first moveCount records of white's log, keyed with white to move.
  const std::map<std::string, std::string> learned = LearnedFiles(Dir());
  const std::vector<std::string> lines = SplitLines(whiteLog);
  std::map<std::string, std::string> expected;
  for (int record = 0; record < moveCount; ++record) {
    const std::string& recordLine = lines[2 * static_cast<std::size_t>(record)];
    EXPECT_EQ(recordLine.back(), '1');
    expected[ToBase36(recordLine)] = lines[2 * static_cast<std::size_t>(record) + 1] + "\n";
  }
  EXPECT_EQ(learned, expected);

  LoggedGame logged;
  ASSERT_TRUE(RebuildGameFromLogs(Dir(), logged));
  EXPECT_EQ(logged.moves.size(), static_cast<std::size_t>(moveCount));
  EXPECT_EQ(logged.after.cells, game.state().board.cells);
  EXPECT_EQ(learned, FilesAfterLearning(Dir(), {}, kWhite, moveCount));

  const std::vector<SearchRequest> firstRequests = host.requests;
  std::vector<SearchRequest> stillSearched;
  for (const SearchRequest& request : firstRequests) {
    if (!learned.contains(PositionKey(request.board, kWhite))) stillSearched.push_back(request);
  }
  ASSERT_LT(stillSearched.size(), firstRequests.size());

  host.requests.clear();
  game.NewGameAsBlack();
  PlayOut(FirstLegalSquare);
  EXPECT_EQ(Log(kBlackLogName), blackLog);
  EXPECT_EQ(Log(kWhiteLogName), whiteLog);
  ASSERT_EQ(host.requests.size(), stillSearched.size());
  for (std::size_t i = 0; i < stillSearched.size(); ++i) {
    EXPECT_EQ(host.requests[i].board, stillSearched[i].board);
    EXPECT_EQ(host.requests[i].moveCount, stillSearched[i].moveCount);
  }
  EXPECT_EQ(host.results, (std::vector<std::string>{"You Lose!", "You Lose!"}));
  // The same positions were learned again.
  EXPECT_EQ(LearnedFiles(Dir()), learned);
}

TEST_F(LearningGameTest, WithWritingOffAFinishedGameLearnsNothing) {
  game.ToggleWriteLearned();
  game.NewGameAsBlack();
  PlayOut(LastLegalSquare);
  ASSERT_EQ(host.results.size(), 1u);
  EXPECT_FALSE(Log(kBlackLogName).empty());
  EXPECT_TRUE(LearnedFiles(Dir()).empty());
}

// The last move fills the board 32 to 32. Whichever colour the human plays, the draw
// teaches black's log: the four records of that move as black sees it.
TEST_F(LearningGameTest, ADrawLearnsBlacksLog) {
  for (int humanIsWhite : {0, 1}) {
    SCOPED_TRACE(humanIsWhite);
    const int human = humanIsWhite != 0 ? kWhite : kBlack;
    game.NewGameAsBlack();
    GameState& state = game.mutable_state();
    Board& board = state.board;
    // 63 squares taken: the human's discs on h7, g7, f8 and 27 squares from the top, the
    // other 33 the computer's; h8 captures only g8.
    for (int& cell : board.cells)
      cell = -human;
    for (int square = 0; square < 27; ++square)
      board.cells[BoardIndexOfSquare(square)] = human;
    board.Set(7, 6, human);
    board.Set(6, 6, human);
    board.Set(5, 7, human);
    board.Set(7, 7, kEmpty);
    board.whiteToMove = humanIsWhite;
    state.humanIsWhite = humanIsWhite;
    state.moveCount = 59;
    ASSERT_EQ(board.CountDiscs(human), 30);

    ClickAtPixel(game, 375, 375);
    ASSERT_EQ(host.results.back(), "Draw Game!");
    const std::string blackLog = Log(kBlackLogName);
    const std::vector<std::string> lines = SplitLines(blackLog);
    ASSERT_EQ(lines.size(), 8u);
    std::map<std::string, std::string> expected;
    for (std::size_t i = 0; i < lines.size(); i += 2)
      expected[ToBase36(lines[i])] = lines[i + 1] + "\n";
    const std::map<std::string, std::string> learned = LearnedFiles(Dir());
    for (const auto& [key, move] : expected)
      EXPECT_EQ(learned.at(key), move);
    // Nothing from white's log.
    for (const std::string& line : SplitLines(Log(kWhiteLogName))) {
      if (line.size() == 65) {
        EXPECT_FALSE(learned.contains(ToBase36(line)));
      }
    }
  }
}

// A plain file where the directory should be: the game is played to its end without logs
// or learning. Once the path is usable the next game logs and learns again.
TEST_F(LearningGameTest, AnUnusableDirectoryOnlyDisablesLearningUntilItIsUsable) {
  std::filesystem::remove_all(Dir());
  testing::WriteBytes(Dir(), "in the way");
  game.NewGameAsBlack();
  PlayOut(LastLegalSquare);
  ASSERT_EQ(host.results.size(), 1u);
  EXPECT_EQ(ReadBytes(Dir()), "in the way");

  std::filesystem::remove(Dir());
  game.NewGameAsBlack();
  PlayOut(LastLegalSquare);
  ASSERT_EQ(host.results.size(), 2u);
  EXPECT_FALSE(Log(kWhiteLogName).empty());
  EXPECT_FALSE(LearnedFiles(Dir()).empty());
}

TEST_F(LearningGameTest, ADirectoryWithoutPermissionIsSkippedQuietly) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  std::filesystem::permissions(
      Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  game.NewGameAsBlack();
  PlayOut(LastLegalSquare);
  ASSERT_EQ(host.results.size(), 1u);
  EXPECT_TRUE(LearnedFiles(Dir()).empty());
  std::filesystem::permissions(Dir(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace reversi
