// SPDX-License-Identifier: GPL-3.0-or-later
// Leaf counts of the move tree on bitboards: the quick form of Perft.
#pragma once

#include <cstdint>

#include "core/board.h"

namespace reversi {

// Same counts and pass rule as Perft (a pass is a ply only when the other side can move;
// a position where neither side can move is one leaf), counted on bitboards, the last ply
// by a population count, the subtrees shared out among `threads` threads.
std::uint64_t FastPerft(const Board& board, int depth, int threads = 1);

}  // namespace reversi
