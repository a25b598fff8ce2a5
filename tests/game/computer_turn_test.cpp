// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/board_text.h"
#include "engine/reference_search.h"
#include "game/game.h"
#include "game/synchronous_host.h"
#include "tests/support/board_picture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scripted_moves.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::GameFixture;
using reversi::testing::LastLegalSquare;
using reversi::testing::Picture;
using reversi::testing::TempDir;

std::uintmax_t FileSize(const std::filesystem::path& path) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  return missing ? 0 : size;
}

// Whole turns with the game's own search answering at once; the positions come from
// played games, so the counts and the sides to move are consistent.
class ComputerTurnTest : public ::testing::Test, protected GameFixture {
 protected:
  // An active game with the human to move.
  void SetUpPosition(const std::string& picture, int moveCount, int humanIsWhite) {
    GameFixture::SetUpPosition(Picture(picture), moveCount, humanIsWhite);
  }

  std::uintmax_t LogSizes() const {
    return FileSize(store.directory() / "w_log") + FileSize(store.directory() / "b_log");
  }
};

TEST_F(ComputerTurnTest, TheComputerWithoutAMovePassesAndTheChainEnds) {
  SetUpPosition(R"(
    .X.XXOOO
    .XXXXXOO
    OXOOXOXO
    OXOOXXXX
    OOXXXOXX
    OXXXXXOX
    OXOXXXXX
    .XXXXX.X)",
                55, 1);
  host.runTurnsAtOnce = false;
  Click("g8");
  ASSERT_EQ(game.state().moveCount, 56);
  const std::uintmax_t logsAfterTheHumansMove = LogSizes();

  host.RunScheduledTurn();
  EXPECT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(game.state().board.whiteToMove, 1);  // the human, white, moves again
  EXPECT_EQ(game.state().moveCount, 56);
  EXPECT_EQ(game.state().passCount, 0);
  EXPECT_EQ(LogSizes(), logsAfterTheHumansMove);
  EXPECT_EQ(host.passCountSeenByRepaint.size(), 2u);  // the human's move and the pass
  EXPECT_EQ(game.state().gameActive, 1);
  EXPECT_FALSE(game.computerBusy());
}

TEST_F(ComputerTurnTest, AHumanPassIsCountedAfterTheChain) {
  SetUpPosition(R"(
    OOOOOOO.
    OOOOOO.O
    OOOOOXXX
    OOXOXOXO
    OOOXOXXO
    OOXXXXXO
    OXOOOXX.
    XXXXXXX.)",
                56, 0);
  Click("h7");
  // White answers h8, black cannot move, white plays g2 as well.
  EXPECT_EQ(At("h8"), kWhite);
  EXPECT_EQ(At("g2"), kWhite);
  EXPECT_EQ(host.requests.size(), 2u);
  EXPECT_EQ(game.state().moveCount, 59);
  EXPECT_EQ(host.passCountSeenByRepaint, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(game.state().passCount, 1);
  EXPECT_EQ(game.state().board.whiteToMove, 0);
  EXPECT_FALSE(game.computerBusy());
  ASSERT_TRUE(game.state().board.HasLegalMove());

  // The next repaint sees the raised count.
  Click("h1");
  EXPECT_EQ(host.passCountSeenByRepaint.back(), 1);
}

TEST_F(ComputerTurnTest, SeveralHumanPassesInARowAreCountedTogether) {
  SetUpPosition(R"(
    .OOOOOOO
    OOOOXXOO
    OOOOOOOO
    OOOOOXXO
    XXXXOOXO
    XXXOXOOO
    .OXXOOOO
    .OXXXXX.)",
                56, 1);
  Click("a7");
  // Black plays a8, a1 and h8 while white has to pass twice; h8 fills the board.
  EXPECT_EQ(At("a8"), kBlack);
  EXPECT_EQ(At("a1"), kBlack);
  EXPECT_EQ(At("h8"), kBlack);
  EXPECT_EQ(host.requests.size(), 3u);
  EXPECT_EQ(host.passCountSeenByRepaint, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(game.state().passCount, 2);
  EXPECT_EQ(game.state().moveCount, 60);
  EXPECT_EQ(host.results.size(), 1u);
  EXPECT_EQ(game.state().gameActive, 0);
  EXPECT_FALSE(game.computerBusy());
}

TEST_F(ComputerTurnTest, AMoveThatFillsTheBoardEndsTheGameAndTheChain) {
  SetUpPosition(R"(
    OOOXXXXX
    OOXXXOXO
    XXOXOXXO
    XOOXXOXO
    XOOXOOOO
    XXXXOOOO
    X.OXXOOO
    .OOOOOOO)",
                58, 0);
  Click("b7");
  EXPECT_EQ(At("a8"), kWhite);
  EXPECT_EQ(game.state().moveCount, 60);
  EXPECT_EQ(host.results.size(), 1u);
  EXPECT_EQ(game.state().gameActive, 0);
  EXPECT_EQ(game.state().passCount, 0);
  EXPECT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.scheduledTurns, 1);
  EXPECT_FALSE(game.computerBusy());
}

// The game ends in the repaint of white's e1; the chain still gives the move back to
// white, which passes, so the pass is counted and black is to move on the final board.
TEST_F(ComputerTurnTest, AMoveThatWipesOutTheHumanEndsTheGameAndTheChainPassesOnce) {
  SetUpPosition(R"(
    O.OX....
    ........
    ........
    ........
    ........
    ........
    ........
    ........)",
                10, 0);
  Click("b1");
  EXPECT_EQ(BoardRows(game.state().board)[0], "OOOOO...");
  ASSERT_EQ(host.results.size(), 1u);
  EXPECT_EQ(host.results[0], "You Lose!");
  EXPECT_EQ(game.state().gameActive, 0);
  EXPECT_EQ(host.requests.size(), 2u);  // e1, then the search that finds no move
  EXPECT_EQ(host.passCountSeenByRepaint, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(game.state().passCount, 1);
  EXPECT_EQ(game.state().moveCount, 12);
  EXPECT_EQ(game.state().board.whiteToMove, 0);
  EXPECT_FALSE(game.computerBusy());
}

// White's g8 leaves empty squares that neither side can ever take: the game ends in the
// move's repaint, and the chain goes on just as after a wipe-out.
TEST_F(ComputerTurnTest, AMoveThatLeavesNeitherSideAMoveEndsTheGame) {
  SetUpPosition(R"(
    XXXXXXXX
    ........
    ........
    ........
    ........
    ........
    ........
    OOOOOX.X)",
                11, 0);
  game.mutable_state().board.whiteToMove = 1;  // the turn that black's move started
  game.RunComputerTurn();
  EXPECT_EQ(BoardRows(game.state().board)[7], "OOOOOOOX");
  ASSERT_EQ(host.results.size(), 1u);
  EXPECT_EQ(host.results[0], "You Win!");  // 9 of 16 discs
  EXPECT_EQ(game.state().gameActive, 0);
  EXPECT_EQ(host.requests.size(), 2u);
  EXPECT_EQ(game.state().passCount, 1);
  EXPECT_EQ(game.state().moveCount, 12);
  EXPECT_EQ(game.state().board.whiteToMove, 0);
}

TEST_F(ComputerTurnTest, ClicksAreIgnoredUntilTheChainEnds) {
  host.search = nullptr;  // the test answers the search itself
  game.NewGameAsBlack();
  Click("d3");
  ASSERT_TRUE(game.computerBusy());
  ASSERT_EQ(host.requests.size(), 1u);  // the search is under way
  const GameState during = game.state();
  Click("c3");
  Click("e6");
  EXPECT_EQ(game.state().board, during.board);
  EXPECT_EQ(game.state().moveCount, 1);

  game.OnSearchResult(*ParseSquareName("c3"));  // white's answer
  EXPECT_FALSE(game.computerBusy());
  EXPECT_EQ(game.state().moveCount, 2);
  Click("b3");
  EXPECT_EQ(game.state().moveCount, 3);
}

// A whole game through the synchronous host: the computer answers every click at once,
// and the game ends with exactly one result.
TEST(SynchronousHostTest, PlaysAWholeGame) {
  TempDir dir;
  ReferenceSearch searcher;
  SynchronousHost host(searcher);
  LearningStore store(dir.path() / "headwork");
  Game game(host, store);
  host.Attach(game);
  game.SetLevel(2);
  game.NewGameAsWhite();
  while (game.state().gameActive) {
    ASSERT_FALSE(game.computerBusy());
    const Board& board = game.state().board;
    ASSERT_TRUE(game.state().HumanToMove());
    const int played = LastLegalSquare(board);
    ASSERT_NE(played, kNoMove) << FormatPositionText(board);
    game.OnSquareClicked(played);
  }
  ASSERT_EQ(host.results().size(), 1u);
  EXPECT_GT(host.searches(), 0);
  EXPECT_GT(host.nodes(), 0u);
  const GameState& state = game.state();
  EXPECT_EQ(state.board.CountDiscs(kBlack) + state.board.CountDiscs(kWhite), state.moveCount + 4);
}

}  // namespace
}  // namespace reversi
