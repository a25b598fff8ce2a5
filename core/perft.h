// SPDX-License-Identifier: GPL-3.0-or-later
// Leaf counts of the move tree, the standard check of a move generator.
#pragma once

#include <cstdint>

#include "core/board.h"

namespace reversi {

// Leaves `depth` plies below `board`. A pass is a ply only when the side to move has no
// move and the other side has one; a position where neither side can move is one leaf.
std::uint64_t Perft(const Board& board, int depth);

}  // namespace reversi
