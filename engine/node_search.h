// SPDX-License-Identifier: GPL-3.0-or-later
// The alpha-beta search below the root, for one thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/bitboard.h"
#include "engine/bitboard_evaluation.h"
#include "engine/transposition_table.h"

namespace reversi {

// The legal moves of one node, handed out best-first on demand: a node that is cut off
// after its first move never pays for sorting the rest. Each move keeps what ordering it
// already computed (its flips and the reply moves of the position it leads to), so the
// search does not compute them again.
class MoveList {
 public:
  struct Move {
    int square = 0;
    int key = 0;
    Bitboard flipped = 0;
    Bitboard replies = 0;
  };

  void Add(const Move& move) { moves_[static_cast<std::size_t>(count_++)] = move; }
  void Add(int square, int key) { Add({square, key, 0, 0}); }
  int count() const { return count_; }
  // The remaining move with the lowest key.
  const Move& TakeBest() {
    std::size_t best = next_;
    for (std::size_t i = next_ + 1; i < static_cast<std::size_t>(count_); ++i) {
      if (moves_[i].key < moves_[best].key) best = i;
    }
    std::swap(moves_[best], moves_[next_]);
    return moves_[next_++];
  }

 private:
  std::array<Move, 64> moves_{};
  int count_ = 0;
  std::size_t next_ = 0;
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
  // `replies` are the legal moves of the position after the move.
  static int OrderingKey(Bitboard replies, int square);

  std::uint64_t nodes() const { return nodes_; }
  bool discRegime() const { return evaluator_.discRegime(); }
  // Once set, every value returned is meaningless.
  bool stopped() const { return stopped_; }

 private:
  int Negamax(Bitboard player, Bitboard opponent, int depth, bool mayPass, int alpha, int beta);
  // Negamax for a node above the few-empties region whose legal moves are known.
  int SearchWithMoves(Bitboard player, Bitboard opponent, Bitboard moves, int depth, bool mayPass,
                      int alpha, int beta);
  int SearchLeafParent(Bitboard player, Bitboard opponent, Bitboard moves, int beta);
  // `order`: the empty squares of the few-empties region's first node, best tried first;
  // a node below tries those that are still empty in that order.
  int SearchFewEmpties(Bitboard player, Bitboard opponent, Bitboard empty, const int* order,
                       int count, int depth, bool mayPass, int alpha, int beta);
  // SearchFewEmpties for one empty square.
  int SearchLastEmpty(Bitboard player, Bitboard opponent, int square, int depth, bool mayPass);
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
