// SPDX-License-Identifier: GPL-3.0-or-later
// Discs that can never be flipped again, whatever is played: an upper bound on the final
// score that lets the endgame search cut a node without searching it.
#pragma once

#include "engine/bitboard.h"

namespace reversi {

// A subset of the discs of `player` that no sequence of moves can flip: those on an edge
// that no play along that edge can flip, those whose four lines are full, and those next
// to such discs in every line that is not full. Never a disc that could still flip.
Bitboard StableDiscs(Bitboard player, Bitboard opponent);

}  // namespace reversi
