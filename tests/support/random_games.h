// SPDX-License-Identifier: GPL-3.0-or-later
// Positions from seeded random games, for tests and benchmarks that compare searches.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/board.h"

namespace reversi {

// A position met in a game, with the number of moves made before it (passes not counted,
// as in the game).
struct GamePosition {
  Board board;
  int moveCount = 0;
};

// Every position of one random game from the start, the final one included; a side with no
// move passes. The same seed gives the same game on every run and every machine (only the
// raw engine output is used, no distribution of the library).
inline std::vector<GamePosition> RandomGame(std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<GamePosition> positions;
  GamePosition current;
  current.board.SetStartPosition();
  for (;;) {
    positions.push_back(current);
    const std::vector<int> squares = current.board.LegalSquares();
    if (squares.empty()) {
      if (!current.board.HasLegalMoveFor(-current.board.MoverColour())) return positions;
      current.board.ToggleSideToMove();
      continue;
    }
    const int square = squares[random() % squares.size()];
    current.board.Play(square);
    ++current.moveCount;
  }
}

}  // namespace reversi
