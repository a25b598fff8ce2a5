// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame search below the root, for one thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "engine/bitboard.h"
#include "engine/endgame_table.h"

namespace reversi {

// How a finished game is scored and how far the search looks.
enum class EndgameScoring {
  // The usual rules of the game: the empty squares of a game that ends early go to the
  // winner, and the search goes on to the end of the game however many passes it meets.
  kEmptiesToWinner,
  // The computer's evaluation past its endgame threshold: discs only, and the search is
  // bounded in plies with a pass using one, so a search may stop short of the end.
  kDiscsOnlyWithinDepth,
};

// Finds the exact final disc difference of a position for the side to move, as a fail-soft
// negamax: null-window searches everywhere but along the principal variation, fewest
// replies first with many empty squares, parity order and unrolled code with few, cut-offs
// by stable discs and by the table, and enhanced transposition cut-offs. One per thread;
// searches of different threads share the table. A search may be given a helper: at a
// node with many empty squares whose first move did not settle it, the helper takes the
// other moves with it on a second thread (one such split at a time).
class EndgameSearch {
 public:
  static constexpr int kMaxScore = 64;

  EndgameSearch(EndgameTable& table, EndgameScoring scoring, const std::atomic<bool>& stop)
      : table_(table), scoring_(scoring), stop_(stop) {}

  // The value of the position, exact inside (alpha, beta), else a bound beyond it. `depth`
  // counts the plies left (kEmptiesToWinner ignores it); it must be at least the number
  // of empty squares. `passed`: the move leading here was a pass. `bestSquare`, when
  // given, receives the move that gave the value (kNoMove when there is none).
  int Search(Bitboard player, Bitboard opponent, int depth, bool passed, int alpha, int beta,
             int* bestSquare = nullptr);

  // Search for a position reached by a move (so the side to move may pass), in the form
  // of NodeSearch: any window, the result exact inside it.
  int SearchAfterMove(Bitboard player, Bitboard opponent, int depth, int alpha, int beta) {
    return Search(player, opponent, depth, false, std::max(alpha, -kMaxScore - 1),
                  std::min(beta, kMaxScore + 1));
  }

  void SetHelper(EndgameSearch* helper) { helper_.store(helper); }
  std::uint64_t nodes() const { return nodes_; }
  // Once set, every value returned is meaningless.
  bool stopped() const { return stopped_; }

 private:
  struct SplitPoint;

  int Pvs(Bitboard player, Bitboard opponent, int alpha, int beta, bool passed,
          int* bestSquare = nullptr);
  int Nws(Bitboard player, Bitboard opponent, int alpha, bool passed);
  int NwsDeep(Bitboard player, Bitboard opponent, int empties, int alpha, bool passed);
  int NwsShallow(Bitboard player, Bitboard opponent, Bitboard empty, int empties, int alpha,
                 bool passed);
  int Solve4(Bitboard player, Bitboard opponent, Bitboard empty, int alpha, bool passed);
  int Solve3(Bitboard player, Bitboard opponent, int alpha, int x1, int x2, int x3, bool passed);
  int Solve2(Bitboard player, Bitboard opponent, int alpha, int x1, int x2, bool passed);
  int Solve1(Bitboard player, Bitboard opponent, int square, bool passed);
  // A node whose side to move has no legal move.
  int NoMove(Bitboard player, Bitboard opponent, int empties, int alpha, int beta, bool passed);
  // The plain depth-bounded search, for the rare subtree in which passes use up the plies
  // before the game ends.
  int Limited(Bitboard player, Bitboard opponent, int depth, int alpha, int beta, bool passed);
  int FinalScore(Bitboard player, Bitboard opponent) const;
  // Searches the split's moves on this thread and the helper's; false once stopped.
  bool SearchSplit(SplitPoint& split);
  void WorkOn(SplitPoint& split);
  int StableUpperBound(Bitboard player, Bitboard opponent) const;

  bool CheckStop() {
    if (++callsSinceStopCheck_ == 4096) {
      callsSinceStopCheck_ = 0;
      if (stop_.load(std::memory_order_relaxed)) stopped_ = true;
    }
    return stopped_;
  }
  bool DepthBounded() const { return scoring_ == EndgameScoring::kDiscsOnlyWithinDepth; }

  EndgameTable& table_;
  const EndgameScoring scoring_;
  const std::atomic<bool>& stop_;
  // Null while the helper works on a split; the helper's thread gives it back.
  std::atomic<EndgameSearch*> helper_{nullptr};
  // Plies left minus empty squares: a move uses one of each, a pass a ply only. With
  // kEmptiesToWinner it stays at its start value and only tells the table's keys apart.
  int slack_ = kMaxScore;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
  int callsSinceStopCheck_ = 0;
};

}  // namespace reversi
