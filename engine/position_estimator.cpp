// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/position_estimator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/node_search.h"
#include "engine/pattern_estimator.h"
#include "engine/pattern_weights_file.h"

namespace reversi {
namespace {

// 2^18 buckets of 64 bytes (16 MiB), kept across searches: the positions of one game and
// the moves of one position share much of their trees. A value never depends on what the
// table holds: each search is an exact minimax of its depth, and the table keys on the
// depth.
constexpr int kTableLog2Buckets = 18;

// The weighted regime whatever the move count, with the mobility term counted for the side
// to move at every node: both colours are scored alike.
constexpr EvaluationContext kEstimateContext{0, 0, kFullBoardMoves};

}  // namespace

SearchEstimator::SearchEstimator(int depth)
    : depth_(depth), table_(std::make_unique<TranspositionTable>(kTableLog2Buckets)) {
  assert(depth >= 0);
}

SearchEstimator::~SearchEstimator() = default;

int SearchEstimator::SearchScore(const BitPosition& position, const std::atomic<bool>& stop) {
  NodeSearch search(kEstimateContext, *table_, stop);
  const auto searchTo = [&](int depth) {
    return search.SearchAfterMove(position.player, position.opponent, depth, -kInfinity, kInfinity);
  };
  if (depth_ == 0) return search.SearchAfterMove(position.player, position.opponent, 0, 0, 0);
  // The mobility term favours the side to move at the leaves, so a search's score leans
  // towards whichever side moves last; the mean of two depths in a row cancels the lean.
  return (searchTo(depth_ - 1) + searchTo(depth_)) / 2;
}

int SearchEstimator::EstimateDiscs(const BitPosition& position, const std::atomic<bool>& stop) {
  const double discs = SearchScore(position, stop) / kSearchScorePerDisc;
  return static_cast<int>(std::lround(std::clamp(discs, -64.0, 64.0)));
}

std::unique_ptr<PositionEstimator> MakeReviewEstimator() {
  // The learned evaluation's search, where its weights can be read, is both nearer the
  // exact results and quicker than the designed search.
  if (const PatternWeights* weights = SharedPatternWeights()) {
    return std::make_unique<PatternEstimator>(*weights);
  }
  return std::make_unique<SearchEstimator>();
}

}  // namespace reversi
