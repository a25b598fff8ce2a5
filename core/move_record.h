// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one move applied to a Board (Board::Play): its square and every disc it
// flipped, enough for Board::UndoMove to take it back exactly. The searches do not use it:
// they work on bitboard copies.
#pragma once

#include <array>

namespace reversi {

// Room for 29 flips and the terminator. No move flips more than 19 discs, so at most 20
// entries are ever written.
inline constexpr int kFlippedEntries = 30;

struct MoveRecord {
  int x = 0;
  int y = 0;
  int flipCount = 0;
  // Square numbers of the flipped discs in flipping order, then -1; unused entries hold -1.
  std::array<int, kFlippedEntries> flipped{};
};

// Prepares a record for a move at (x, y): no flips yet, every entry -1.
void InitMoveRecord(MoveRecord& record, int x, int y);

}  // namespace reversi
