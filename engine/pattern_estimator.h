// SPDX-License-Identifier: GPL-3.0-or-later
// The review's estimate from the learned evaluation: its search of a few plies already
// speaks in discs, so no scale is fitted.
#pragma once

#include "engine/pattern_search.h"
#include "engine/position_estimator.h"

namespace reversi {

class PatternEstimator : public PositionEstimator {
 public:
  PatternEstimator(const PatternWeights& weights, int depth = kDefaultDepth);
  int EstimateDiscs(const BitPosition& position, const std::atomic<bool>& stop) override;

  // At 20 to 24 empty squares, 6 plies took less time than the designed 8-ply search and
  // were off the exact results by 3 to 5 discs against its 14 to 16
  // (`reversi-train accuracy --estimate`).
  static constexpr int kDefaultDepth = 6;

 private:
  DiscEstimator estimator_;
};

}  // namespace reversi
