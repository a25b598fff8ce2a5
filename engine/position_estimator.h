// SPDX-License-Identifier: GPL-3.0-or-later
// An estimate of the final disc difference of a position too far from the end to solve.
#pragma once

#include <atomic>
#include <memory>

#include "engine/bitboard.h"
#include "engine/transposition_table.h"

namespace reversi {

// What the game review asks of an evaluation before the solver reaches: the disc
// difference that the side to move can expect at the end of the game. One small
// interface, so that a stronger estimate replaces the search below without touching the
// review. An estimator is used by one thread at a time and must give the same number for
// the same position every time (the review's numbers do not depend on its threads).
class PositionEstimator {
 public:
  virtual ~PositionEstimator() = default;
  // The expected final disc difference for the side to move (-64..64). Returns promptly
  // once `stop` is set; the value is then not to be used.
  virtual int EstimateDiscs(const BitPosition& position, const std::atomic<bool>& stop) = 0;
};

// The strongest estimate the engine has without a learned evaluation: alpha-beta searches
// of `depth` and `depth` - 1 plies with the game's square weights and mobility, both sides
// scored alike, averaged (one search alone leans towards the side that moves last),
// its score scaled to discs by one factor (review_bench --fit measures it against exact
// results). The weights measure positional advantage, not discs, so the scale is only an
// average; the review marks these values as estimates.
class SearchEstimator : public PositionEstimator {
 public:
  explicit SearchEstimator(int depth = kDefaultDepth);
  ~SearchEstimator() override;
  int EstimateDiscs(const BitPosition& position, const std::atomic<bool>& stop) override;

  // The searches' own score, before scaling: what the fit reads.
  int SearchScore(const BitPosition& position, const std::atomic<bool>& stop);

  // One ply less than the deepest level searches from its root: each legal move's
  // position is searched, so a position's moves are compared at that level's depth.
  static constexpr int kDefaultDepth = 8;

 private:
  int depth_;
  std::unique_ptr<TranspositionTable> table_;
};

// Search score per disc of final disc difference: a first value, to be replaced by the
// least-squares fit that `review_bench --fit` prints (positions of 21 to 24 empty squares
// against their exact results).
inline constexpr double kSearchScorePerDisc = 3.0;

// Makes the review's estimator: the learned evaluation's (engine/pattern_estimator.h) when
// its weights can be read, else the search above.
std::unique_ptr<PositionEstimator> MakeReviewEstimator();

}  // namespace reversi
