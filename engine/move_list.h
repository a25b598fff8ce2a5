// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of one search node, in the order the search tries them.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/bitboard.h"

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

}  // namespace reversi
