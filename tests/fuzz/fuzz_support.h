// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a deterministic way to reach many positions, and the
// independent check of learned-move files and keys.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "engine/bitboard.h"
#include "tests/support/learned_file_check.h"

namespace reversi::fuzzing {

// The position after `plies` moves of a game whose moves a small generator seeded with
// `seed` picks among the legal ones (passing where the side to move has none). Returns the
// number of moves actually made: fewer when the game ends first. The engine's bitboards
// find the moves: this runs for every input, and the fuzzers must stay fast.
inline int PlayIntoPosition(Board& board, int plies, std::uint32_t seed) {
  board.SetStartPosition();
  BitPosition position = ToBitPosition(board);
  std::uint32_t state = seed * 2654435761u + 1u;
  int made = 0;
  for (; made < plies; ++made) {
    Bitboard moves = LegalMoves(position.player, position.opponent);
    if (moves == 0) {
      if (LegalMoves(position.opponent, position.player) == 0) break;
      position = PassMove(position);
      moves = LegalMoves(position.player, position.opponent);
    }
    state = state * 1664525u + 1013904223u;
    // The pick-th legal square in square order.
    for (int pick = static_cast<int>((state >> 16) % static_cast<std::uint32_t>(PopCount(moves)));
         pick > 0; --pick) {
      moves &= moves - 1;
    }
    position = PlayMove(position, FirstSquare(moves));
  }
  board = ToBoard(position);
  return made;
}

}  // namespace reversi::fuzzing
