// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games for the results book's tests and benchmark: the moves of a seeded random
// game (passes as kNoMove), with the computer on the colour given.
#pragma once

#include <cstdint>
#include <vector>

#include "learning/results_book.h"
#include "tests/support/random_games.h"

namespace reversi::testing {

inline BookGame RandomBookGame(std::uint32_t seed, int computerColour = kBlack) {
  const std::vector<GamePosition> positions = RandomGame(seed);
  BookGame game;
  game.start = positions.front().board;
  game.computerColour = computerColour;
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    int move = kNoMove;
    for (int square = 0; square < kSquares; ++square) {
      const int index = BoardIndexOfSquare(square);
      if (positions[i].board.cells[index] == kEmpty &&
          positions[i + 1].board.cells[index] != kEmpty)
        move = square;
    }
    game.moves.push_back(move);
  }
  return game;
}

}  // namespace reversi::testing
