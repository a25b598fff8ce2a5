// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fast_perft.h"

#include <gtest/gtest.h>

#include "core/board_text.h"
#include "core/perft.h"

namespace reversi {
namespace {

TEST(FastPerftTest, MatchesThePublishedCountsFromTheStart) {
  const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
  Board start;
  start.SetStartPosition();
  for (int depth = 0; depth < 10; ++depth) {
    EXPECT_EQ(FastPerft(start, depth), expected[depth]) << depth;
    EXPECT_EQ(FastPerft(start, depth, 2), expected[depth]) << depth;
  }
}

// Near the end of a game passes and finished positions are common: the board-based count
// is the oracle for the pass rule.
TEST(FastPerftTest, CountsPassesLikeTheBoardPerft) {
  struct Case {
    const char* picture;
    int whiteToMove;
  };
  const Case cases[] = {
      // White cannot move at first; black can.
      {R"(XXXXXXXX
          XXXXXXXX
          XXXXXXXX
          XXXXXXXX
          XXXXXXOO
          XXXXXX..
          XXXXXX..
          XXXXXX.O)",
       1},
      // Neither side can move although squares are empty.
      {R"(XXXXXXXX
          XXXXXXXX
          XXXXXXXX
          XXXXXXXX
          XXXXXXXX
          XXXXXXXX
          XXXXXXX.
          XXXXXX..)",
       0},
      // A few empties in different regions, both sides able to move.
      {R"(OOOOOOOX
          OXXXXXXX
          OXOOXOX.
          OXXOXXXX
          OXOXOXXX
          OOXXOXX.
          OXXXXXX.
          .XXXXX..)",
       0},
  };
  for (const Case& c : cases) {
    std::optional<Board> board = BoardFromPicture(c.picture);
    ASSERT_TRUE(board);
    board->whiteToMove = c.whiteToMove;
    for (int depth = 0; depth <= 7; ++depth) {
      EXPECT_EQ(FastPerft(*board, depth), Perft(*board, depth)) << c.picture << depth;
      EXPECT_EQ(FastPerft(*board, depth, 2), Perft(*board, depth)) << c.picture << depth;
    }
  }
}

}  // namespace
}  // namespace reversi
