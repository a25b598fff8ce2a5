// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stable_discs.h"

#include <array>
#include <cstdint>
#include <memory>

namespace reversi {
namespace {

// One edge as eight bits, square 0 to 7 along it.
using EdgeTable = std::array<std::uint8_t, 256 * 256>;

// The discs of `mover` that a disc on `square` captures along the edge.
int EdgeFlips(int mover, int other, int square) {
  int flips = 0;
  for (const int step : {-1, 1}) {
    int run = 0;
    int at = square + step;
    while (at >= 0 && at < 8 && (other >> at & 1) != 0) {
      run |= 1 << at;
      at += step;
    }
    if (at >= 0 && at < 8 && (mover >> at & 1) != 0) flips |= run;
  }
  return flips;
}

// stable[p * 256 + o]: the discs of p that no sequence of discs placed on the edge's empty
// squares (by either side, flipping along the edge or not, since a move may flip along
// another line only) can flip. Positions with more discs are filled first, so every
// position a move leads to is already known.
std::unique_ptr<EdgeTable> MakeEdgeTable() {
  auto table = std::make_unique<EdgeTable>();
  for (int discs = 8; discs >= 0; --discs) {
    for (int p = 0; p < 256; ++p) {
      for (int o = 0; o < 256; ++o) {
        if ((p & o) != 0 || std::popcount(static_cast<unsigned>(p | o)) != discs) continue;
        int stable = p;
        for (int square = 0; square < 8 && stable != 0; ++square) {
          const int bit = 1 << square;
          if (((p | o) & bit) != 0) continue;
          const int byP = EdgeFlips(p, o, square);
          stable &= (*table)[static_cast<std::size_t>((p | byP | bit) * 256 + (o & ~byP))];
          const int byO = EdgeFlips(o, p, square);
          stable &= (*table)[static_cast<std::size_t>((p & ~byO) * 256 + (o | byO | bit))];
        }
        (*table)[static_cast<std::size_t>(p * 256 + o)] = static_cast<std::uint8_t>(stable & p);
      }
    }
  }
  return table;
}

const EdgeTable& EdgeStability() {
  static const std::unique_ptr<EdgeTable> table = MakeEdgeTable();
  return *table;
}

constexpr Bitboard kFileA = 0x0101010101010101ULL;
// The squares off every edge: their stability comes from the edge table.
constexpr Bitboard kInner = 0x007E7E7E7E7E7E00ULL;

// Column a (or any column shifted down to it) as eight bits, row 1 lowest.
int PackFileA(Bitboard bits) {
  return static_cast<int>(((bits & kFileA) * 0x0102040810204080ULL) >> 56);
}

constexpr std::array<Bitboard, 256> MakeFileAUnpacking() {
  std::array<Bitboard, 256> unpacked{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int row = 0; row < 8; ++row) {
      if ((bits >> row & 1) != 0)
        unpacked[static_cast<std::size_t>(bits)] |= Bitboard{1} << (8 * row);
    }
  }
  return unpacked;
}
constexpr std::array<Bitboard, 256> kUnpackFileA = MakeFileAUnpacking();

// The fifteen lines of each diagonal direction.
struct Diagonals {
  std::array<Bitboard, 15> rising{};   // a1-h8 direction
  std::array<Bitboard, 15> falling{};  // h1-a8 direction
};
constexpr Diagonals MakeDiagonals() {
  Diagonals lines;
  for (int square = 0; square < 64; ++square) {
    const int x = square % 8;
    const int y = square / 8;
    lines.rising[static_cast<std::size_t>(x - y + 7)] |= Bitboard{1} << square;
    lines.falling[static_cast<std::size_t>(x + y)] |= Bitboard{1} << square;
  }
  return lines;
}
constexpr Diagonals kDiagonals = MakeDiagonals();

Bitboard FullLinesOf(const std::array<Bitboard, 15>& lines, Bitboard filled) {
  Bitboard full = 0;
  for (const Bitboard line : lines) {
    if ((filled & line) == line) full |= line;
  }
  return full;
}

Bitboard EdgeStableDiscs(Bitboard player, Bitboard opponent) {
  const EdgeTable& table = EdgeStability();
  const auto lookup = [&table](int p, int o) {
    return table[static_cast<std::size_t>(p * 256 + o)];
  };
  Bitboard stable = lookup(static_cast<int>(player & 0xFF), static_cast<int>(opponent & 0xFF));
  stable |= Bitboard{lookup(static_cast<int>(player >> 56), static_cast<int>(opponent >> 56))}
            << 56;
  stable |= kUnpackFileA[lookup(PackFileA(player), PackFileA(opponent))];
  stable |= kUnpackFileA[lookup(PackFileA(player >> 7), PackFileA(opponent >> 7))] << 7;
  return stable;
}

}  // namespace

Bitboard StableDiscs(Bitboard player, Bitboard opponent) {
  const Bitboard filled = player | opponent;
  Bitboard fullRows = 0;
  for (int row = 0; row < 8; ++row) {
    const Bitboard mask = Bitboard{0xFF} << (8 * row);
    if ((filled & mask) == mask) fullRows |= mask;
  }
  Bitboard columns = filled & (filled >> 32);
  columns &= columns >> 16;
  columns &= columns >> 8;
  const Bitboard fullColumns = (columns & 0xFF) * kFileA;
  const Bitboard fullRising = FullLinesOf(kDiagonals.rising, filled);
  const Bitboard fullFalling = FullLinesOf(kDiagonals.falling, filled);

  Bitboard stable = EdgeStableDiscs(player, opponent) |
                    (player & fullRows & fullColumns & fullRising & fullFalling);
  if (stable == 0) return 0;
  // An inner disc is stable when along each line it is on a full line or next to a stable
  // disc of its own side: the run it belongs to then cannot be closed at both ends.
  // Inner squares have their neighbours on the board, so the shifts never wrap.
  const Bitboard candidates = player & kInner;
  for (;;) {
    const Bitboard grown = candidates & ~stable & (fullRows | (stable << 1) | (stable >> 1)) &
                           (fullColumns | (stable << 8) | (stable >> 8)) &
                           (fullRising | (stable << 9) | (stable >> 9)) &
                           (fullFalling | (stable << 7) | (stable >> 7));
    if (grown == 0) return stable;
    stable |= grown;
  }
}

}  // namespace reversi
