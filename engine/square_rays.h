// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of squares from each square to the edge of the board, for finding flips.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/board.h"
#include "core/types.h"

namespace reversi {

// For each square, the squares from it to the edge along the eight directions, as bit
// sets (bit s for square s = x + 8*y). The first four rays run towards higher square
// numbers, so their nearest square is the lowest bit; the last four run towards lower
// ones, so their nearest square is the highest bit. One square's rays fill one cache line.
struct alignas(64) SquareRays {
  std::array<std::uint64_t, 8> rays;
};

namespace square_rays_detail {

// The board's eight directions in ray order: the four towards higher square numbers first.
inline constexpr std::array<Direction, 8> kRayDirections{
    kDirections[0], kDirections[1], kDirections[7], kDirections[4],
    kDirections[2], kDirections[3], kDirections[6], kDirections[5]};

constexpr std::array<SquareRays, kSquares> MakeSquareRays() {
  std::array<SquareRays, kSquares> table{};
  for (int square = 0; square < kSquares; ++square) {
    for (std::size_t r = 0; r < kRayDirections.size(); ++r) {
      const Direction direction = kRayDirections[r];
      std::uint64_t squares = 0;
      for (int x = square % 8 + direction.dx, y = square / 8 + direction.dy; OnBoard(x, y);
           x += direction.dx, y += direction.dy) {
        squares |= std::uint64_t{1} << SquareNumber(x, y);
      }
      table[static_cast<std::size_t>(square)].rays[r] = squares;
    }
  }
  return table;
}

}  // namespace square_rays_detail

inline constexpr std::array<SquareRays, kSquares> kSquareRays =
    square_rays_detail::MakeSquareRays();

}  // namespace reversi
