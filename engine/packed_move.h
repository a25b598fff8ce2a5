// SPDX-License-Identifier: GPL-3.0-or-later
// A move in the one byte that a table entry keeps: its square, or 0xFF for kNoMove.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace reversi {

inline constexpr std::uint8_t kPackedNoMove = 0xFF;

// Both conversions are plain casts (kNoMove is -1, stored as its low byte), so they cost
// nothing where the searches probe their tables.
constexpr std::uint8_t PackMove(int square) {
  return static_cast<std::uint8_t>(square);
}
constexpr int UnpackMove(std::uint8_t packed) {
  return static_cast<std::int8_t>(packed);
}
static_assert(PackMove(kNoMove) == kPackedNoMove && UnpackMove(kPackedNoMove) == kNoMove);
static_assert(UnpackMove(PackMove(63)) == 63 && UnpackMove(PackMove(0)) == 0);

}  // namespace reversi
