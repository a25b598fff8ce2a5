// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/game_log.h"

#include <array>

#include "learning/position_key.h"

namespace reversi {
namespace {

constexpr int kVariants = 4;

// The board element shown at string position k in each variant: identity, reflection in
// the main diagonal, rotation by 180 degrees, reflection in the other diagonal.
int VariantCell(const Board& board, int variant, int k) {
  switch (variant) {
    case 0:
      return board.cells[BoardIndexOfSquare(k)];
    case 1:
      return board.cells[k];
    case 2:
      return board.cells[BoardIndexOfSquare(63 - k)];
    default:
      return board.cells[63 - k];
  }
}

}  // namespace

const char* LogFileName(int logColour) {
  return logColour == kWhite ? kWhiteLogName : kBlackLogName;
}

std::string GameLogRecords(const Board& board, int x, int y, int logColour) {
  const int mover = board.MoverColour();
  // In the log of the other colour every disc is written as if it had the other colour.
  const int colourSign = mover == logColour ? 1 : -1;
  const int m = SquareNumber(x, y);
  const int t = SquareNumber(y, x);
  const std::array<int, kVariants> moves{m, t, 63 - m, 63 - t};

  std::string records;
  for (int variant = 0; variant < kVariants; ++variant) {
    for (int k = 0; k < kSquares; ++k)
      records += SquareDigit(colourSign * VariantCell(board, variant, k));
    records += ColourToMoveDigit(logColour);
    records += '\n';
    records += std::to_string(moves[variant]);
    records += '\n';
  }
  return records;
}

}  // namespace reversi
