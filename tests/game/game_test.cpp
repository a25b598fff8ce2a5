// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/board_text.h"
#include "game/game_result.h"
#include "tests/support/board_clicks.h"
#include "tests/support/board_picture.h"
#include "tests/support/fake_host.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::ClickAtPixel;
using reversi::testing::FakeHost;
using reversi::testing::GameFixture;
using reversi::testing::Picture;
using reversi::testing::TempDir;

// The computer's turn waits until a test runs it, and its searches are only recorded.
class GameTest : public ::testing::Test, protected GameFixture {
 protected:
  // Every test gets a fresh fixture, so these host switches hold from the first call on; a test
  // that builds its own GameFixture must set runTurnsAtOnce itself, as the pixel-mapping test
  // does.
  GameTest() {
    host.runTurnsAtOnce = false;
    host.search = nullptr;
  }
  // Forwards to the fixture with the human on black unless told otherwise; the tests then call
  // Repaint or click so the game judges the placed board.
  void SetUpPosition(const Board& board, int moveCount, int humanIsWhite = 0) {
    GameFixture::SetUpPosition(board, moveCount, humanIsWhite);
  }
};

// Depth 5 and threshold 48 are the start-up settings, and the store's directory already exists
// once the fixture is built.
TEST_F(GameTest, StartsWithoutAGameAndWithTheDefaults) {
  const GameState& state = game.state();
  Board start;
  start.SetStartPosition();
  EXPECT_EQ(state.board, start);
  EXPECT_EQ(state.gameActive, 0);
  EXPECT_EQ(state.humanIsWhite, 0);
  EXPECT_EQ(state.moveCount, 0);
  EXPECT_EQ(state.passCount, 0);
  EXPECT_EQ(state.useLearned, 1);
  EXPECT_EQ(state.writeLearned, 1);
  EXPECT_EQ(state.showLegalMoves, 1);
  EXPECT_EQ(state.showLearnedMove, 1);
  EXPECT_EQ(game.settings().searchDepth, 5);
  EXPECT_EQ(game.settings().endgameThreshold, 48);
  EXPECT_FALSE(game.computerBusy());
  EXPECT_TRUE(std::filesystem::is_directory(store.directory()));
}

// With gameActive at 0, even a legal square is ignored: no move is counted and no computer turn is
// scheduled.
TEST_F(GameTest, ClicksBeforeAGameDoNothing) {
  const GameState before = game.state();
  ClickAtPixel(game, 175, 125);  // d3, legal for black
  EXPECT_EQ(game.state().board, before.board);
  EXPECT_EQ(game.state().moveCount, 0);
  EXPECT_EQ(host.scheduledTurns, 0);
}

TEST_F(GameTest, NewGameAsBlackWaitsForTheHuman) {
  game.NewGameAsBlack();
  EXPECT_EQ(game.state().gameActive, 1);
  EXPECT_EQ(game.state().humanIsWhite, 0);
  EXPECT_EQ(game.state().board.whiteToMove, 0);
  EXPECT_EQ(host.scheduledTurns, 0);
  EXPECT_FALSE(game.computerBusy());
  // Starting the game asks for exactly one repaint.
  EXPECT_EQ(host.passCountSeenByRepaint.size(), 1u);
}

// With the human on white, the computer moves first, so a turn is scheduled at once; because it is
// never run, the game stays busy.
TEST_F(GameTest, NewGameAsWhiteStartsTheComputerAtOnce) {
  game.NewGameAsWhite();
  EXPECT_EQ(game.state().humanIsWhite, 1);
  EXPECT_EQ(host.scheduledTurns, 1);
  EXPECT_TRUE(game.computerBusy());
}

// The pixel divided by 50 names the square; pixel 400 is off the board.
TEST_F(GameTest, ClicksAreMappedToSquaresByPixel) {
  // Black to move can play only at (0, 0) and (7, 7).
  const Board board = Picture(R"(
    ........
    .O......
    ..X.....
    ........
    ........
    .....X..
    ......O.
    ........)");
  struct Case {
    int px, py;
    int playedSquare;  // -1: nothing happens
  };
  // Each pixel is divided by 50: (49, 49) gives (0, 0), square 0; (50, 50) gives (1, 1), which
  // holds white and is refused; (399, 399) gives (7, 7), square 63; a coordinate of 400 gives
  // column or row 8, off the board.
  const Case cases[] = {
      {0, 0, 0},      {49, 49, 0},    {50, 50, -1},   {399, 399, 63},
      {350, 350, 63}, {400, 399, -1}, {399, 400, -1}, {800, 800, -1},
  };
  for (const Case& c : cases) {
    // Each case needs its own game, because a played click changes the board for the next one.
    GameFixture fresh;
    fresh.host.runTurnsAtOnce = false;
    Game& played = fresh.game;
    played.NewGameAsBlack();
    // The board is replaced after NewGameAsBlack, since starting a game puts back the start
    // position.
    played.mutable_state().board = board;
    ClickAtPixel(played, c.px, c.py);
    if (c.playedSquare < 0) {
      EXPECT_EQ(played.state().board, board) << c.px << "," << c.py;
      EXPECT_EQ(played.state().moveCount, 0);
    } else {
      EXPECT_EQ(played.state().board.cells[BoardIndexOfSquare(c.playedSquare)], kBlack);
      EXPECT_EQ(played.state().moveCount, 1);
      EXPECT_EQ(played.state().board.whiteToMove, 1);
    }
  }
}

TEST_F(GameTest, ALegalClickPlaysAndStartsTheComputersTurn) {
  game.NewGameAsBlack();
  // Pixel (160, 149) gives column 3, row 2. Black's disc there flanks the white disc below it, so
  // row 3 becomes two black discs.
  ClickAtPixel(game, 50 * 3 + 10, 50 * 2 + 49);  // (3, 2)
  EXPECT_EQ(BoardRows(game.state().board)[2], "...X....");
  EXPECT_EQ(BoardRows(game.state().board)[3], "...XX...");
  EXPECT_EQ(game.state().moveCount, 1);
  EXPECT_EQ(game.state().board.whiteToMove, 1);
  EXPECT_TRUE(game.computerBusy());
  EXPECT_EQ(host.scheduledTurns, 1);

  // While the computer thinks, clicks are dropped.
  const Board during = game.state().board;
  // Pixel (125, 125) is square (2, 2).
  ClickAtPixel(game, 125, 125);
  EXPECT_EQ(game.state().board, during);
}

TEST_F(GameTest, IllegalAndOccupiedClicksChangeNothing) {
  game.NewGameAsBlack();
  const GameState before = game.state();
  // (175, 175) is an occupied centre square, (0, 0) and (25, 375) are empty corners that black
  // cannot play, and (399, 399) is the far corner, also not legal for black.
  for (auto [px, py] : {std::pair{175, 175}, {0, 0}, {25, 375}, {399, 399}}) {
    ClickAtPixel(game, px, py);
    EXPECT_EQ(game.state().board, before.board);
    EXPECT_EQ(game.state().moveCount, 0);
  }
  // A refused click writes nothing, so no black log appears in the store.
  EXPECT_FALSE(std::filesystem::exists(store.directory() / "b_log"));
  EXPECT_EQ(host.scheduledTurns, 0);
}

// Full boards with the human on black holding 33, 32 and 31 discs.
TEST_F(GameTest, AFullBoardIsDecidedByTheHumansDiscs) {
  const struct {
    int humanDiscs;
    const char* result;
  } cases[] = {{33, "You Win!"}, {32, "Draw Game!"}, {31, "You Lose!"}};
  for (const auto& c : cases) {
    Board full;
    for (int i = 0; i < kSquares; ++i)
      full.cells[i] = i < c.humanDiscs ? kBlack : kWhite;
    // Sixty moves played fill all 64 squares, counting the four discs of the start.
    SetUpPosition(full, 60);
    host.results.clear();
    game.Repaint();
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0], c.result);
    EXPECT_EQ(game.state().gameActive, 0);
    // Once ended, repaints announce nothing more.
    game.Repaint();
    EXPECT_EQ(host.results.size(), 1u);
  }
}

TEST_F(GameTest, AWipedOutColourEndsTheGame) {
  // 23 discs after 19 moves, all black: no draw is possible with an odd count.
  Board board;
  // The first 23 cells are black and the other 41 empty, so white has no disc left.
  for (int i = 0; i < 23; ++i)
    board.cells[i] = kBlack;
  for (int humanIsWhite : {0, 1}) {
    SetUpPosition(board, 19, humanIsWhite);
    host.results.clear();
    game.Repaint();
    ASSERT_EQ(host.results.size(), 1u);
    // The same board is a win when the human plays black and a loss when the human plays white.
    EXPECT_EQ(host.results[0], humanIsWhite ? "You Lose!" : "You Win!");
  }
}

TEST_F(GameTest, MoreThanEightHumanPassesEndTheGame) {
  Board board;
  board.SetStartPosition();
  SetUpPosition(board, 0);
  // A pass count of 8 leaves the game running; the next test value, 9, ends it.
  game.mutable_state().passCount = 8;
  game.Repaint();
  EXPECT_TRUE(host.results.empty());
  game.mutable_state().passCount = 9;
  game.Repaint();
  ASSERT_EQ(host.results.size(), 1u);
  // The start position holds two discs each, so the game ended by passing is a draw.
  EXPECT_EQ(host.results[0], "Draw Game!");
}

// Neither colour can ever move again while squares are empty: the game ends instead of
// waiting for a click that can never be legal.
TEST_F(GameTest, APositionWithoutMovesForEitherSideEndsTheGame) {
  const Board stuck = Picture(R"(
    XXXXXXXX
    ........
    ........
    ........
    ........
    ........
    ........
    OOOOOOOX)");
  // The move count of 12 matches the 16 discs on the board less the 4 of the start.
  SetUpPosition(stuck, 12);
  game.Repaint();
  ASSERT_EQ(host.results.size(), 1u);
  EXPECT_EQ(host.results[0], "You Win!");  // 9 of 16 discs
  EXPECT_EQ(game.state().gameActive, 0);
}

TEST_F(GameTest, AGameWithMovesLeftGoesOn) {
  Board board;
  board.SetStartPosition();
  SetUpPosition(board, 0);
  game.Repaint();
  EXPECT_TRUE(host.results.empty());
  EXPECT_EQ(game.state().gameActive, 1);
}

TEST_F(GameTest, AHumanMoveThatFillsTheBoardEndsTheGameWithoutAComputerTurn) {
  Board board;
  for (int i = 0; i < kSquares; ++i)
    board.cells[i] = i < 40 ? kBlack : kWhite;
  // Emptying (7, 7) and making (7, 5) black leaves one white disc at (7, 6) between them, so
  // black's move at (7, 7) fills the board.
  board.Set(7, 7, kEmpty);  // the last empty square, captured through (7, 6)
  board.Set(7, 5, kBlack);
  SetUpPosition(board, 59);
  ASSERT_EQ(game.state().board.IsLegalMove(7, 7), 1);
  ClickAtPixel(game, 399, 399);
  EXPECT_EQ(game.state().moveCount, 60);
  EXPECT_EQ(game.state().gameActive, 0);
  ASSERT_EQ(host.results.size(), 1u);
  // The board is already full after the human's move, so the game ends at once and no computer
  // turn is scheduled.
  EXPECT_EQ(host.scheduledTurns, 0);
  EXPECT_FALSE(game.computerBusy());
}

TEST(GameResultTest, TheWinnersColourIsLearned) {
  const struct {
    GameResult result;
    int humanIsWhite;
    int colour;
  } cases[] = {
      {GameResult::kWin, 0, kBlack},  {GameResult::kWin, 1, kWhite},
      {GameResult::kLoss, 0, kWhite}, {GameResult::kLoss, 1, kBlack},
      {GameResult::kDraw, 0, kBlack}, {GameResult::kDraw, 1, kBlack},
  };
  for (const auto& c : cases) {
    // A win learns the human's colour, a loss the other colour, and a draw learns black whichever
    // side the human played.
    EXPECT_EQ(LearningColour(c.result, c.humanIsWhite), c.colour);
  }
}

TEST_F(GameTest, ResetDeletesTheLogsAndKeepsLearnedMoves) {
  const auto headwork = store.directory();
  std::ofstream(headwork / "w_log") << "x\n";
  std::ofstream(headwork / "b_log") << "x\n";
  // A file under any other name stands for learned data and must survive the reset.
  std::ofstream(headwork / "XO6711I65SX3PALV6VEYY0AO") << "26\n";
  game.NewGameAsWhite();
  EXPECT_FALSE(std::filesystem::exists(headwork / "w_log"));
  EXPECT_FALSE(std::filesystem::exists(headwork / "b_log"));
  EXPECT_TRUE(std::filesystem::exists(headwork / "XO6711I65SX3PALV6VEYY0AO"));
}

// A plain file sits where the store expects its directory. The game must still start and play a
// move, and must leave that file a regular file.
TEST(GameStoreTest, AnUnusableDirectoryIsNoError) {
  TempDir dir;
  std::ofstream(dir.path() / "headwork") << "not a directory";
  FakeHost host;
  LearningStore store(dir.path() / "headwork");
  Game game(host, store);
  host.Attach(game);
  game.NewGameAsBlack();
  ClickAtPixel(game, 175, 125);
  EXPECT_EQ(game.state().moveCount, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "headwork"));
}

}  // namespace
}  // namespace reversi
