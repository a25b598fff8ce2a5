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
    std::vector<int> squares;
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) {
        if (current.board.IsLegalMove(x, y) == 1) squares.push_back(SquareNumber(x, y));
      }
    }
    if (squares.empty()) {
      if (!current.board.HasLegalMoveFor(-current.board.MoverColour())) return positions;
      current.board.ToggleSideToMove();
      continue;
    }
    const int square = squares[random() % squares.size()];
    MoveRecord record;
    InitMoveRecord(record, square % 8, square / 8);
    current.board.FlipDiscs(record);
    current.board.PlaceDisc(square % 8, square / 8);
    ++current.moveCount;
  }
}

}  // namespace reversi
