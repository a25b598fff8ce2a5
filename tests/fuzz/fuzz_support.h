// What the fuzz targets share: a deterministic way to reach many positions, and the
// independent check of learned-move files and keys.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "tests/support/learned_file_check.h"

namespace reversi::fuzzing {

// The position after `plies` moves of a game whose moves a small generator seeded with
// `seed` picks among the legal ones (passing where the side to move has none). Returns the
// number of moves actually made: fewer when the game ends first.
inline int PlayIntoPosition(Board& board, int plies, std::uint32_t seed) {
  board.SetStartPosition();
  std::uint32_t state = seed * 2654435761u + 1u;
  int made = 0;
  for (; made < plies; ++made) {
    if (!board.HasLegalMove()) {
      board.ToggleSideToMove();
      if (!board.HasLegalMove()) {
        board.ToggleSideToMove();
        break;
      }
    }
    int legal[kSquares];
    int count = 0;
    for (int square = 0; square < kSquares; ++square) {
      if (board.IsLegalSquare(square)) legal[count++] = square;
    }
    state = state * 1664525u + 1013904223u;
    const int square = legal[(state >> 16) % static_cast<std::uint32_t>(count)];
    board.Play(square);
  }
  return made;
}

}  // namespace reversi::fuzzing
