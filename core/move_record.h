// SPDX-License-Identifier: GPL-3.0-or-later
// The record of one applied move, enough to take it back exactly.
#pragma once

#include <array>

namespace reversi {

// At most 19 discs flip in one move, so at most 20 entries (with the terminator) are written.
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
