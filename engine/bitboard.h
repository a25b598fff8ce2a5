// A position as two 64-bit words, for the fast search and the fast perft.
#pragma once

#include <bit>
#include <cstdint>

#include "core/board.h"

namespace reversi {

// Bit s stands for square number s = x + 8*y (a1 is bit 0, h1 bit 7, a8 bit 56). This is
// the numbering of search results, so a move bit converts to the result without a table;
// only the board array (index x*8+y) needs converting, in ToBitPosition and ToBoard.
using Bitboard = std::uint64_t;

constexpr Bitboard SquareBit(int square) {
  return Bitboard{1} << square;
}

// The side to move and its opponent as two disjoint sets of discs. A small value that the
// search copies at every move instead of making and taking back moves in place.
struct BitPosition {
  Bitboard player = 0;
  Bitboard opponent = 0;
  // 0: black is to move; 1: white is to move.
  int whiteToMove = 0;

  Bitboard Empty() const { return ~(player | opponent); }
  friend bool operator==(const BitPosition&, const BitPosition&) = default;
};

BitPosition ToBitPosition(const Board& board);
Board ToBoard(const BitPosition& position);

// Every empty square on which `player` would capture at least one disc of `opponent`.
Bitboard LegalMoves(Bitboard player, Bitboard opponent);
// The discs of `opponent` that a disc of `player` on the empty `square` would capture.
Bitboard Flips(Bitboard player, Bitboard opponent, int square);

// The position after the side to move plays the legal `square`; the other side moves next.
inline BitPosition PlayMove(const BitPosition& position, int square) {
  const Bitboard flipped = Flips(position.player, position.opponent, square);
  return {position.opponent ^ flipped, position.player | flipped | SquareBit(square),
          position.whiteToMove == 0 ? 1 : 0};
}

// The same discs with the other side to move.
inline BitPosition PassMove(const BitPosition& position) {
  return {position.opponent, position.player, position.whiteToMove == 0 ? 1 : 0};
}

inline int PopCount(Bitboard bits) {
  return std::popcount(bits);
}

// The lowest square of a non-empty set.
inline int FirstSquare(Bitboard bits) {
  return std::countr_zero(bits);
}

}  // namespace reversi
