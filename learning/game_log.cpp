// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/game_log.h"

#include "core/board_symmetry.h"
#include "learning/position_key.h"

namespace reversi {

const char* LogFileName(int logColour) {
  return logColour == kWhite ? kWhiteLogName : kBlackLogName;
}

std::string GameLogRecords(const Board& board, int x, int y, int logColour) {
  const int mover = board.MoverColour();
  // In the log of the other colour every disc is written as if it had the other colour.
  const int colourSign = mover == logColour ? 1 : -1;
  const int move = SquareNumber(x, y);

  std::string records;
  // Record position k shows the square that the symmetry maps k to: the board seen in that
  // mirror, since each symmetry is its own inverse.
  for (const int symmetry : kStartSymmetries) {
    for (int k = 0; k < kSquares; ++k) {
      const int cell = board.cells[BoardIndexOfSquare(SquareUnderSymmetry(symmetry, k))];
      records += SquareDigit(colourSign * cell);
    }
    records += ColourToMoveDigit(logColour);
    records += '\n';
    records += std::to_string(SquareUnderSymmetry(symmetry, move));
    records += '\n';
  }
  return records;
}

}  // namespace reversi
