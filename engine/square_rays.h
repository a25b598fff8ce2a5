// The lines of squares from each square to the edge of the board, for finding flips.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

struct Direction {
  int dx;
  int dy;
};
inline constexpr std::array<Direction, 8> kDirections{
    {{1, 0}, {0, 1}, {-1, 1}, {1, 1}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}}};

constexpr std::array<SquareRays, kSquares> MakeSquareRays() {
  std::array<SquareRays, kSquares> table{};
  for (int square = 0; square < kSquares; ++square) {
    for (std::size_t r = 0; r < kDirections.size(); ++r) {
      const Direction direction = kDirections[r];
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
