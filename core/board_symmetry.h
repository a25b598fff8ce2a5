// SPDX-License-Identifier: GPL-3.0-or-later
// The eight symmetries of the board as maps of square numbers, written once for every part
// that looks at a position in a mirror: the game-record logs, the results book's key and
// the learned evaluation's patterns.
#pragma once

#include <array>

#include "core/types.h"

namespace reversi {

inline constexpr int kBoardSymmetries = 8;

// The square that `square` becomes under symmetry number `symmetry`: bit 2 first reflects
// in the main diagonal (x and y swapped), then bit 0 turns x into 7 - x and bit 1 turns y
// into 7 - y. 0 is the identity; 3 the rotation by 180 degrees.
constexpr int SquareUnderSymmetry(int symmetry, int square) {
  int x = square % kBoardSize;
  int y = square / kBoardSize;
  if ((symmetry & 4) != 0) {
    const int swapped = x;
    x = y;
    y = swapped;
  }
  if ((symmetry & 1) != 0) x = kBoardSize - 1 - x;
  if ((symmetry & 2) != 0) y = kBoardSize - 1 - y;
  return SquareNumber(x, y);
}

// The four symmetries that map the start position onto itself, in the order in which the
// logs write their records: identity, reflection in the main diagonal ((x, y) to (y, x)),
// rotation by 180 degrees, reflection in the other diagonal ((x, y) to (7 - y, 7 - x)).
// Each is its own inverse.
inline constexpr std::array<int, 4> kStartSymmetries{0, 4, 3, 7};

}  // namespace reversi
