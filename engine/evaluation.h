// SPDX-License-Identifier: GPL-3.0-or-later
// The score of a position from the computer's side: a higher score is better for the
// computer. Weights and mobility before the endgame, the disc difference after it.
#pragma once

#include <array>

#include "core/board.h"

namespace reversi {

// What the evaluation reads besides the position; fixed for one search.
struct EvaluationContext {
  int moveCount = 0;
  int humanIsWhite = 0;
  int endgameThreshold = 48;
};

// Each legal square of the side to move is worth this much before the endgame.
inline constexpr int kMobilityWeight = 3;
// Up to this move count the weights decide, whatever the endgame threshold says.
inline constexpr int kOpeningMoves = 10;
// Beyond every score of a position (they lie within -600..600): the searches' bounds.
inline constexpr int kInfinity = 10000;

// Indexed like the board (x*8+y); symmetric, so it reads the same either way.
inline constexpr std::array<int, 64> squareWeights{
    45,  -11, 4,  -1, -1, 4,  -11, 45,  -11, -16, -1, -3, -3, -1, -16, -11,
    4,   -1,  2,  -1, -1, 2,  -1,  4,   -1,  -3,  -1, 0,  0,  -1, -3,  -1,
    -1,  -3,  -1, 0,  0,  -1, -3,  -1,  4,   -1,  2,  -1, -1, 2,  -1,  4,
    -11, -16, -1, -3, -3, -1, -16, -11, 45,  -11, 4,  -1, -1, 4,  -11, 45};

// Whether the evaluation scores the disc difference alone: past the opening and strictly
// past the endgame threshold (at the threshold itself the weights still decide).
constexpr bool DiscRegime(const EvaluationContext& context) {
  return context.moveCount > kOpeningMoves && context.moveCount > context.endgameThreshold;
}

// White's weights minus black's.
int WeightedScore(const Board& board);
// 3 per legal square of the side to move: positive when that side is the computer.
int MobilityScore(const Board& board, int humanIsWhite);
// White's discs minus black's.
int DiscScore(const Board& board);
// The raw score of the regime in force, negated when the computer plays black.
int Evaluate(const Board& board, const EvaluationContext& context);

}  // namespace reversi
