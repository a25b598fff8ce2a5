// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fast_perft.h"

#include <atomic>
#include <vector>

#include "engine/bitboard.h"
#include "engine/helper_pool.h"

namespace reversi {
namespace {

std::uint64_t CountLeaves(Bitboard player, Bitboard opponent, int depth) {
  if (depth == 0) return 1;
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) {
    // Passing or not, a position without a move one ply above the leaves is one leaf.
    if (depth == 1 || LegalMoves(opponent, player) == 0) return 1;
    return CountLeaves(opponent, player, depth - 1);
  }
  if (depth == 1) return static_cast<std::uint64_t>(PopCount(moves));
  std::uint64_t leaves = 0;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    const Discs child = ChildDiscs(player, opponent, square, Flips(player, opponent, square));
    leaves += CountLeaves(child.player, child.opponent, depth - 1);
  }
  return leaves;
}

// The positions `plies` below the root, each with the depth left below it; a position that
// ends early (no move for either side) is kept as it is with its own remaining depth.
struct Subtree {
  Bitboard player;
  Bitboard opponent;
  int depth;
};

void CollectSubtrees(Bitboard player, Bitboard opponent, int depth, int plies,
                     std::vector<Subtree>& subtrees) {
  const Bitboard moves = LegalMoves(player, opponent);
  if (plies == 0 || depth <= 1 || (moves == 0 && LegalMoves(opponent, player) == 0)) {
    subtrees.push_back({player, opponent, depth});
    return;
  }
  if (moves == 0) {
    CollectSubtrees(opponent, player, depth - 1, plies - 1, subtrees);
    return;
  }
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    const Discs child = ChildDiscs(player, opponent, square, Flips(player, opponent, square));
    CollectSubtrees(child.player, child.opponent, depth - 1, plies - 1, subtrees);
  }
}

// The subtrees taken one at a time by every thread of a pool, which keeps them all busy to
// the end; each thread adds the leaves it counts to its own total.
class SubtreeWork final : public SharedWork {
 public:
  SubtreeWork(const std::vector<Subtree>& subtrees, const HelperPool& pool)
      : SharedWork(nullptr),
        subtrees_(subtrees),
        pool_(pool),
        leaves_(static_cast<std::size_t>(pool.threads()), 0) {}

  void Help() override {
    std::uint64_t leaves = 0;
    for (std::size_t i = next_++; i < subtrees_.size(); i = next_++)
      leaves += CountLeaves(subtrees_[i].player, subtrees_[i].opponent, subtrees_[i].depth);
    leaves_[static_cast<std::size_t>(pool_.ThisThread())] += leaves;
  }
  bool HasWork() const override { return next_.load() < subtrees_.size(); }

  // Once the pool's Share has returned.
  std::uint64_t Leaves() const {
    std::uint64_t total = 0;
    for (const std::uint64_t leaves : leaves_)
      total += leaves;
    return total;
  }

 private:
  const std::vector<Subtree>& subtrees_;
  const HelperPool& pool_;
  std::atomic<std::size_t> next_{0};
  std::vector<std::uint64_t> leaves_;
};

}  // namespace

std::uint64_t FastPerft(const Board& board, int depth, int threads) {
  const BitPosition root = ToBitPosition(board);
  if (threads <= 1 || depth < 6) return CountLeaves(root.player, root.opponent, depth);

  // A few hundred subtrees shared out one at a time keep every thread busy to the end. The
  // pool's threads that the system refuses to start are done without.
  std::vector<Subtree> subtrees;
  CollectSubtrees(root.player, root.opponent, depth, 4, subtrees);
  HelperPool pool(threads);
  SubtreeWork work(subtrees, pool);
  pool.Share(work);
  return work.Leaves();
}

}  // namespace reversi
