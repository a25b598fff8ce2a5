// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bitboard_evaluation.h"

#include <cassert>

namespace reversi {

BitboardEvaluator::BitboardEvaluator(const EvaluationContext& context)
    : discRegime_(DiscRegime(context)),
      mobilityWeight_(context.humanIsWhite == 0 ? kMobilityWeight : -kMobilityWeight),
      computerIsWhite_(context.humanIsWhite == 0) {
  std::size_t classes = 0;
  for (int square = 0; square < kSquares; ++square) {
    const int weight = squareWeights[BoardIndexOfSquare(square)];
    if (weight == 0) continue;
    std::size_t i = 0;
    while (i < classes && weightClasses_[i].weight != weight)
      ++i;
    if (i == classes) {
      assert(classes < weightClasses_.size());
      weightClasses_[classes++] = {weight, 0};
    }
    weightClasses_[i].squares |= SquareBit(square);
    if (weight > 0) positiveSquares_ |= SquareBit(square);
  }
  assert(classes == weightClasses_.size());
}

int BitboardEvaluator::Evaluate(const BitPosition& position) const {
  const int score = ScoreForMover(position.player, position.opponent);
  const bool computerToMove = (position.whiteToMove != 0) == computerIsWhite_;
  return computerToMove ? score : -score;
}

}  // namespace reversi
