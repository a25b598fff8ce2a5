// SPDX-License-Identifier: GPL-3.0-or-later
// Simple, predictable players for scripted games: the first or the last legal square in
// square-number order, or kNoMove when the side to move has none.
#pragma once

#include "core/board.h"
#include "engine/search_request.h"

namespace reversi::testing {

inline int FirstLegalSquare(const Board& board) {
  for (int square = 0; square < kSquares; ++square) {
    if (board.IsLegalSquare(square)) return square;
  }
  return kNoMove;
}

inline int LastLegalSquare(const Board& board) {
  for (int square = kSquares - 1; square >= 0; --square) {
    if (board.IsLegalSquare(square)) return square;
  }
  return kNoMove;
}

}  // namespace reversi::testing
