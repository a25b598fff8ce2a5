// The alpha-beta search below the root, for one thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

#include "engine/bitboard.h"
#include "engine/bitboard_evaluation.h"
#include "engine/transposition_table.h"

namespace reversi {

// Beyond every score (they lie within -600..600).
inline constexpr int kInfinity = 10000;

// The legal moves of one node, handed out best-first on demand: a node that is cut off
// after its first move never pays for sorting the rest.
class MoveList {
 public:
  void Add(int square, int key) {
    squares_[count_] = square;
    keys_[count_] = key;
    ++count_;
  }
  int count() const { return count_; }
  // The remaining move with the lowest key.
  int TakeBest() {
    int best = next_;
    for (int i = next_ + 1; i < count_; ++i) {
      if (keys_[i] < keys_[best]) best = i;
    }
    std::swap(squares_[best], squares_[next_]);
    std::swap(keys_[best], keys_[next_]);
    return squares_[next_++];
  }

 private:
  std::array<int, 64> squares_{};
  std::array<int, 64> keys_{};
  int count_ = 0;
  int next_ = 0;
};

// Finds the exact minimax value of a position below the root, with the reference's depth
// accounting and leaves, as a fail-soft negamax (values from the side to move's point of
// view) with principal-variation windows, ordering and its own transposition table. One
// per thread: it shares nothing but the stop flag.
class NodeSearch {
 public:
  NodeSearch(const EvaluationContext& context, TranspositionTable& table,
             const std::atomic<bool>& stop)
      : evaluator_(context), table_(table), stop_(stop) {}

  // The value of a position reached by a move (so the side to move may pass), from the
  // side to move's point of view: exact inside (alpha, beta), else a bound beyond it.
  int SearchAfterMove(Bitboard player, Bitboard opponent, int depth, int alpha, int beta) {
    return Negamax(player, opponent, depth, true, alpha, beta);
  }
  // The lower the better for the side that made the move leading to this position.
  int OrderingKey(Bitboard childPlayer, Bitboard childOpponent, int square) const;

  std::uint64_t nodes() const { return nodes_; }
  // Once set, every value returned is meaningless.
  bool stopped() const { return stopped_; }

 private:
  int Negamax(Bitboard player, Bitboard opponent, int depth, bool mayPass, int alpha, int beta);
  int SearchLeafParent(Bitboard player, Bitboard opponent, Bitboard moves, int beta);
  int SearchFewEmpties(Bitboard player, Bitboard opponent, Bitboard empty, int depth, bool mayPass,
                       int alpha, int beta);
  // Looks at the shared flag only every few thousand calls: it is a cache line that
  // another thread writes.
  bool CheckStop() {
    if (++callsSinceStopCheck_ == 4096) {
      callsSinceStopCheck_ = 0;
      if (stop_.load(std::memory_order_relaxed)) stopped_ = true;
    }
    return stopped_;
  }

  const BitboardEvaluator evaluator_;
  TranspositionTable& table_;
  const std::atomic<bool>& stop_;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
  int callsSinceStopCheck_ = 0;
};

}  // namespace reversi
