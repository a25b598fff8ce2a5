// SPDX-License-Identifier: GPL-3.0-or-later
// Tables for counting the discs that the last move of a game flips, without making it.
// With one empty square left, every other square holds a disc, so along each line through
// that square a side's discs alone tell the flips: the run of the other side's discs up to
// the nearest disc of its own. Each line's discs are read as an 8-bit pattern, and a table
// gives the count for the empty square's place in it. Data only: the code that reads the
// tables lives in each copy of the hot code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/types.h"

namespace reversi {

// The two diagonals through each square, as bit sets. Read as patterns by column, the
// squares off a short diagonal sit at its ends and count as the other side's discs, which
// is harmless: no run that reaches them ends at a disc of the mover.
struct LastFlipDiagonals {
  std::uint64_t rising;   // x - y constant
  std::uint64_t falling;  // x + y constant
};

namespace last_flip_detail {

constexpr std::array<LastFlipDiagonals, kSquares> MakeDiagonals() {
  std::array<LastFlipDiagonals, kSquares> table{};
  for (int square = 0; square < kSquares; ++square) {
    const int x = square % 8;
    const int y = square / 8;
    for (int other = 0; other < kSquares; ++other) {
      const int ox = other % 8;
      const int oy = other / 8;
      const std::uint64_t bit = std::uint64_t{1} << other;
      if (ox - oy == x - y) table[static_cast<std::size_t>(square)].rising |= bit;
      if (ox + oy == x + y) table[static_cast<std::size_t>(square)].falling |= bit;
    }
  }
  return table;
}

// [place][pattern]: the discs flipped along one line by a move at `place`, where `pattern`
// holds the mover's discs and every other place of the line the other side's.
constexpr std::array<std::array<std::uint8_t, 256>, 8> MakeCounts() {
  std::array<std::array<std::uint8_t, 256>, 8> table{};
  for (int place = 0; place < 8; ++place) {
    for (int pattern = 0; pattern < 256; ++pattern) {
      int count = 0;
      for (const int step : {-1, 1}) {
        int run = 0;
        int at = place + step;
        while (at >= 0 && at < 8 && (pattern & (1 << at)) == 0) {
          ++run;
          at += step;
        }
        if (at >= 0 && at < 8) count += run;
      }
      table[static_cast<std::size_t>(place)][static_cast<std::size_t>(pattern)] =
          static_cast<std::uint8_t>(count);
    }
  }
  return table;
}

}  // namespace last_flip_detail

inline constexpr std::array<LastFlipDiagonals, kSquares> kLastFlipDiagonals =
    last_flip_detail::MakeDiagonals();
inline constexpr std::array<std::array<std::uint8_t, 256>, 8> kLastFlipCounts =
    last_flip_detail::MakeCounts();

// Gathers one bit from each row into the top byte, at the bit's column (no two rows share
// a column on a diagonal, so the sum carries nowhere).
inline constexpr std::uint64_t kGatherColumns = 0x0101010101010101ULL;
// Gathers the bits of column 0 into the top byte, row y at bit y.
inline constexpr std::uint64_t kGatherRows = 0x0102040810204080ULL;

}  // namespace reversi
