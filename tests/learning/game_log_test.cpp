// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/game_log.h"

#include <gtest/gtest.h>

#include <string>

#include "core/board_text.h"
#include "learning/learning_store.h"
#include "learning/position_key.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::ReadBytes;
using reversi::testing::SplitLines;
using reversi::testing::TempDir;

// Square digits indexed by y * 8 + x: squares 27 and 36 hold '2', and squares 28 and 35 hold '1';
// the exchanged string swaps the two digits.
const std::string kStartSquares =
    std::string(27, '0') + "21" + std::string(6, '0') + "12" + std::string(27, '0');
const std::string kStartSquaresExchanged =
    std::string(27, '0') + "12" + std::string(6, '0') + "21" + std::string(27, '0');

// Black and white exchanged in the 64 square digits.
std::string ExchangeColours(std::string digits) {
  for (char& c : digits)
    c = c == '1' ? '2' : c == '2' ? '1' : c;
  return digits;
}

// The four symmetries of the records, written directly as maps of (x, y).
struct Symmetry {
  // The four maps are identity, (y, x), (7 - x, 7 - y) and (7 - y, 7 - x). For example, (2, 3)
  // maps to (2, 3), (3, 2), (5, 4) and (4, 5), which are squares 26, 19, 37 and 44.
  int (*x)(int, int);
  int (*y)(int, int);
};
const Symmetry kSymmetries[] = {
    {[](int x, int) { return x; }, [](int, int y) { return y; }},
    {[](int, int y) { return y; }, [](int x, int) { return x; }},
    {[](int x, int) { return 7 - x; }, [](int, int y) { return 7 - y; }},
    {[](int, int y) { return 7 - y; }, [](int x, int) { return 7 - x; }},
};

// Every square's contents move to the square's image; only the side to move is carried over
// unchanged.
Board Transformed(const Board& board, const Symmetry& symmetry) {
  Board result;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y)
      result.Set(symmetry.x(x, y), symmetry.y(x, y), board.At(x, y));
  }
  result.whiteToMove = board.whiteToMove;
  return result;
}

class GameLogTest : public ::testing::Test {
 protected:
  // PrepareForNewGame is what lets the logs be written: without it the folder does not exist and
  // nothing is written, as the last test shows.
  GameLogTest() : store_(dir_.path() / "headwork") { store_.PrepareForNewGame(); }

  std::string Log(const char* name) const { return ReadBytes(store_.directory() / name); }

  TempDir dir_;
  LearningStore store_;
};

TEST_F(GameLogTest, BlacksFirstMoveGivesTheWorkedExample) {
  Board start;
  start.SetStartPosition();
  // Square (4, 5) is 44, and its images are 37, 19 and 26. The start position looks the same under
  // all four maps, so every record has the start board: black's log ends its board lines in "0",
  // and white's log has the exchanged digits and ends them in "1".
  store_.WriteGameLogs(start, 4, 5);

  std::string black;
  std::string white;
  for (const char* move : {"44", "37", "19", "26"}) {
    black += kStartSquares + "0\n" + move + "\n";
    white += kStartSquaresExchanged + "1\n" + move + "\n";
  }
  EXPECT_EQ(Log(kBlackLogName), black);
  EXPECT_EQ(Log(kWhiteLogName), white);

  // The four move lines are black's four legal first moves.
  for (int square : {44, 37, 19, 26})
    EXPECT_EQ(start.IsLegalMove(square % 8, square / 8), 1);
}

TEST_F(GameLogTest, MoveLinesOfTheCornerMoves) {
  Board board;
  const struct {
    int x;
    int y;
    std::vector<std::string> moves;
  } cases[] = {
      {0, 0, {"0", "0", "63", "63"}},
      {7, 0, {"7", "56", "56", "7"}},
      {7, 7, {"63", "63", "0", "0"}},
      {2, 3, {"26", "19", "37", "44"}},
  };
  for (const auto& c : cases) {
    // Each variant gives a board line followed by a move line, so the moves sit at the odd
    // indices.
    const std::vector<std::string> lines = SplitLines(GameLogRecords(board, c.x, c.y, kBlack));
    ASSERT_EQ(lines.size(), 8u);
    for (int variant = 0; variant < 4; ++variant) {
      EXPECT_EQ(lines[2 * variant + 1], c.moves[variant]) << c.x << "," << c.y;
    }
  }
}

// An asymmetric position with white to move: every record is the variant's board with a
// move that is legal on it; the mover's log (w_log) has the key's digits, b_log has them
// exchanged, and each log's colour digit is its own.
TEST_F(GameLogTest, RecordsAreTheFourVariantsWithTheirMoves) {
  std::optional<Board> board = BoardFromPicture(R"(
      ........
      ..X.....
      ..XXO...
      ..XOX...
      ...XO...
      ....X...
      ........
      ........)");
  ASSERT_TRUE(board);
  board->whiteToMove = 1;
  const int x = 1;
  const int y = 2;
  ASSERT_EQ(board->IsLegalMove(x, y), 1);
  store_.WriteGameLogs(*board, x, y);

  const std::vector<std::string> whiteLines = SplitLines(Log(kWhiteLogName));
  const std::vector<std::string> blackLines = SplitLines(Log(kBlackLogName));
  ASSERT_EQ(whiteLines.size(), 8u);
  ASSERT_EQ(blackLines.size(), 8u);
  for (int variant = 0; variant < 4; ++variant) {
    const Symmetry& symmetry = kSymmetries[variant];
    const Board variantBoard = Transformed(*board, symmetry);
    const int square = SquareNumber(symmetry.x(x, y), symmetry.y(x, y));
    // The first 64 digits of white's key are the squares as seen by the mover. The mover's log
    // uses them as they are, and the other log exchanges them.
    const std::string squares = KeyDigitString(variantBoard, kWhite).substr(0, 64);

    EXPECT_EQ(whiteLines[2 * variant], squares + "1") << variant;
    EXPECT_EQ(blackLines[2 * variant], ExchangeColours(squares) + "0") << variant;
    EXPECT_EQ(whiteLines[2 * variant + 1], std::to_string(square));
    EXPECT_EQ(blackLines[2 * variant + 1], std::to_string(square));
    EXPECT_EQ(variantBoard.IsLegalMove(square % 8, square / 8), 1) << variant;
  }
}

TEST_F(GameLogTest, EveryCallAppendsFourRecordsToEachLog) {
  Board board;
  board.SetStartPosition();
  store_.WriteGameLogs(board, 3, 2);
  const std::string afterOne = Log(kBlackLogName);
  board.whiteToMove = 1;
  store_.WriteGameLogs(board, 2, 2);
  const std::string afterTwo = Log(kBlackLogName);
  // The second call only appends, so the first log is a prefix. Sixteen lines are two calls of
  // four records, each record being two lines.
  EXPECT_EQ(afterTwo.substr(0, afterOne.size()), afterOne);
  EXPECT_EQ(SplitLines(afterTwo).size(), 16u);
  EXPECT_EQ(SplitLines(Log(kWhiteLogName)).size(), 16u);
  // Even after whiteToMove changed, each board line ends in its log's own colour digit, not in
  // that of the side that moved.
  for (const auto& [name, digit] : {std::pair{kWhiteLogName, '1'}, std::pair{kBlackLogName, '0'}}) {
    const std::vector<std::string> lines = SplitLines(Log(name));
    for (std::size_t i = 0; i < lines.size(); i += 2)
      EXPECT_EQ(lines[i].back(), digit) << name;
  }
}

// A log that cannot be opened is skipped; the other log is still written.
TEST_F(GameLogTest, AnUnopenableLogIsSkipped) {
  Board start;
  start.SetStartPosition();
  for (const char* blocked : {kWhiteLogName, kBlackLogName}) {
    // Comparing pointers works here because blocked is always one of the two constants.
    const char* other = blocked == kWhiteLogName ? kBlackLogName : kWhiteLogName;
    // Each round starts without logs, so the blocked name is free for the directory, and the other
    // log counts only this round's eight lines.
    store_.PrepareForNewGame();
    std::filesystem::create_directory(store_.directory() / blocked);
    store_.WriteGameLogs(start, 4, 5);
    EXPECT_TRUE(std::filesystem::is_directory(store_.directory() / blocked));
    EXPECT_EQ(SplitLines(Log(other)).size(), 8u) << other;
    // Removing the empty directory frees the name before the next round.
    std::filesystem::remove(store_.directory() / blocked);
  }
}

TEST(GameLogDirectoryTest, AMissingDirectoryWritesNothing) {
  TempDir dir;
  LearningStore store(dir.path() / "headwork");
  Board start;
  start.SetStartPosition();
  // Without PrepareForNewGame the folder was never made, and writing the logs does not create it.
  store.WriteGameLogs(start, 4, 5);
  EXPECT_FALSE(std::filesystem::exists(store.directory()));
}

}  // namespace
}  // namespace reversi
