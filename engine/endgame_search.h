// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame search below the root, one per thread.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/bitboard.h"
#include "engine/endgame_table.h"
#include "engine/move_list.h"
#include "engine/near_leaf_table.h"
#include "engine/search_kernels.h"
#include "engine/stop_check.h"

namespace reversi {

class HelperPool;

// How a finished game is scored and how far the search looks.
enum class EndgameScoring {
  // The usual rules of the game: the empty squares of a game that ends early go to the
  // winner, and the search goes on to the end of the game however many passes it meets.
  kEmptiesToWinner,
  // The computer's evaluation past its endgame threshold: discs only, and the search is
  // bounded in plies with a pass using one, so a search may stop short of the end.
  kDiscsOnlyWithinDepth,
};

// A node count that one thread writes and another may read while the search runs (for a
// solve's progress): relaxed loads and stores, which cost what a plain counter does.
class NodeCounter {
 public:
  void operator++() { *this += 1; }
  void operator+=(std::uint64_t n) {
    count_.store(count_.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
  }
  std::uint64_t get() const { return count_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint64_t> count_{0};
};

// Finds the exact final disc difference of a position for the side to move, as a fail-soft
// negamax: null-window searches everywhere but along the principal variation, fewest
// replies first with many empty squares, parity order and unrolled code with few, cut-offs
// by stable discs and by the table, and enhanced transposition cut-offs. One per thread;
// searches of different threads share the table. A search may be given a pool of helper
// threads: a node with many empty squares whose first move did not settle it offers its
// other moves to the idle ones, each of which searches its pieces with a search of its own.
class EndgameSearch {
 public:
  static constexpr int kMaxScore = 64;

  // `nearLeafTables`: one per thread of `helpers` (or one without helpers) for the nodes
  // with few empty squares, which otherwise use `table`.
  EndgameSearch(EndgameTable& table, EndgameScoring scoring, const std::atomic<bool>& stop,
                HelperPool* helpers = nullptr, std::span<NearLeafTable> nearLeafTables = {});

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

  // Counting the nodes that helpers searched for it (once their split is over). May be
  // read from another thread while the search runs.
  std::uint64_t nodes() const { return nodes_.get(); }
  // Once set, every value returned is meaningless.
  bool stopped() const { return stop_.stopped(); }

 private:
  struct SplitPoint;

  // A search for pieces of `split`, sharing everything its owner shares.
  EndgameSearch(const EndgameSearch& owner, const SplitPoint& split);

  int Pvs(Bitboard player, Bitboard opponent, int alpha, int beta, bool passed,
          int* bestSquare = nullptr);
  int Nws(Bitboard player, Bitboard opponent, int alpha, bool passed);
  int NwsDeep(Bitboard player, Bitboard opponent, int empties, int alpha, bool passed);
  // The search near the leaves, in the copy of the hot code this processor runs best.
  int NwsLeaf(Bitboard player, Bitboard opponent, int alpha, bool passed);
  // A node whose side to move has no legal move.
  int NoMove(Bitboard player, Bitboard opponent, int empties, int alpha, int beta, bool passed);
  // The plain depth-bounded search, for the rare subtree in which passes use up the plies
  // before the game ends.
  int Limited(Bitboard player, Bitboard opponent, int depth, int alpha, int beta, bool passed);
  // The table for nodes with `empties` empty squares; the entry's slot is fetched
  // from memory ahead of the lookup, while the node does its other work.
  void PrefetchEntry(Bitboard player, Bitboard opponent, int empties) const;
  bool FindEntry(Bitboard player, Bitboard opponent, int empties, int depth,
                 EndgameTable::Entry& entry) const;
  void StoreEntry(Bitboard player, Bitboard opponent, int empties, int depth, int lower, int upper,
                  int bestSquare);
  int FinalScore(Bitboard player, Bitboard opponent) const;
  int StableUpperBound(Bitboard player, Bitboard opponent) const;
  // Fills `list` with the legal `moves`, the table's move first, the others fastest first.
  // With `lookForRefutation`, first returns the value of a child that the table already
  // knows to beat `alpha`; else kNoRefutation.
  int ListMoves(Bitboard player, Bitboard opponent, Bitboard moves, int depth, int tableSquare,
                bool lookForRefutation, int alpha, MoveList& list);
  // Whether to share the `remaining` moves of a node with many empty squares whose first
  // move has been searched.
  bool ShouldSplit(int empties, int remaining, int best) const;
  // Searches the remaining moves of `list` with the idle threads, updating `best` and
  // `bestMove`; false once stopped.
  bool Split(Bitboard player, Bitboard opponent, MoveList& list, int remaining, int alpha, int beta,
             int& best, int& bestMove);
  // One move of a split node, with the window the node had when the move was taken.
  int SearchSplitMove(const SplitPoint& split, const MoveList::Move& move, int alpha);
  // Whether a split that this search works under has been cut off: its work is wasted.
  bool SplitAboveCutOff() const;

  bool CheckStop() {
    if (stop_.Poll()) return true;
    if (parentSplit_ != nullptr && SplitAboveCutOff()) stop_.Stop();
    return stop_.stopped();
  }
  bool DepthBounded() const { return scoring_ == EndgameScoring::kDiscsOnlyWithinDepth; }

  EndgameTable& table_;
  const SearchKernels& kernels_;
  const EndgameScoring scoring_;
  HelperPool* const helpers_;
  const std::span<NearLeafTable> nearLeafTables_;
  // This thread's one; null when there are none.
  NearLeafTable* const nearLeaf_;
  // The split this search searches pieces of; null for the search that began at the root.
  const SplitPoint* const parentSplit_;
  StopCheck stop_;
  // Plies left minus empty squares: a move uses one of each, a pass a ply only. With
  // kEmptiesToWinner it stays at its start value and only tells the table's keys apart.
  int slack_ = kMaxScore;
  NodeCounter nodes_;
};

}  // namespace reversi
