// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tables put a position.
#pragma once

#include <cstddef>

#include "engine/bitboard.h"

namespace reversi {

// The top `bits` bits of a mix of both disc sets: a bucket index for a table of 2^bits
// buckets. Multiplying spreads every disc over the high bits, which the index keeps.
inline std::size_t DiscHash(Bitboard player, Bitboard opponent, int bits) {
  const Bitboard mixed = (player ^ (opponent * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
  return static_cast<std::size_t>(mixed >> (64 - bits));
}

}  // namespace reversi
