// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pattern_estimator.h"

#include <algorithm>
#include <cmath>

namespace reversi {

PatternEstimator::PatternEstimator(const PatternWeights& weights, int depth)
    : estimator_(weights, depth) {}

int PatternEstimator::EstimateDiscs(const BitPosition& position, const std::atomic<bool>& stop) {
  const double discs = estimator_.Estimate(position, stop);
  return static_cast<int>(std::lround(std::clamp(discs, -64.0, 64.0)));
}

}  // namespace reversi
