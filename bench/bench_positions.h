// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed positions that the search benchmarks run on: taken from a few seeded games,
// from the opening to the endgame, so that every run and every search sees the same set.
#pragma once

#include <vector>

#include "core/board.h"
#include "engine/search_request.h"

namespace reversi::bench {

struct BenchPosition {
  // The computer is to move.
  Board board;
  int moveCount = 0;
  // 1 when the computer plays black.
  int humanIsWhite = 0;
};

// Positions at fixed move counts of seeded random games; the same on every platform.
std::vector<BenchPosition> SeededBenchPositions();

// The request that the computer's turn would make at `level` (0: the start-up settings).
SearchRequest RequestAtLevel(const BenchPosition& position, int level);

// The request for a search of exactly `depth` plies, with the start-up threshold.
SearchRequest RequestAtDepth(const BenchPosition& position, int depth);

}  // namespace reversi::bench
