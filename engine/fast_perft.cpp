// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fast_perft.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/bitboard.h"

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

}  // namespace

std::uint64_t FastPerft(const Board& board, int depth, int threads) {
  const BitPosition root = ToBitPosition(board);
  if (threads <= 1 || depth < 6) return CountLeaves(root.player, root.opponent, depth);

  // A few hundred subtrees shared out one at a time keep both threads busy to the end.
  std::vector<Subtree> subtrees;
  CollectSubtrees(root.player, root.opponent, depth, 4, subtrees);
  std::atomic<std::size_t> next{0};
  std::vector<std::uint64_t> counts(static_cast<std::size_t>(threads), 0);
  auto work = [&](std::size_t worker) {
    std::uint64_t leaves = 0;
    for (std::size_t i = next++; i < subtrees.size(); i = next++) {
      leaves += CountLeaves(subtrees[i].player, subtrees[i].opponent, subtrees[i].depth);
    }
    counts[worker] = leaves;
  };
  std::vector<std::thread> helpers;
  for (std::size_t worker = 1; worker < counts.size(); ++worker)
    helpers.emplace_back(work, worker);
  work(0);
  for (std::thread& helper : helpers)
    helper.join();
  std::uint64_t total = 0;
  for (const std::uint64_t count : counts)
    total += count;
  return total;
}

}  // namespace reversi
