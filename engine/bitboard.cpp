#include "engine/bitboard.h"

namespace reversi {
namespace {

constexpr Bitboard kFileA = 0x0101010101010101ULL;  // x = 0
constexpr Bitboard kFileH = 0x8080808080808080ULL;  // x = 7

// One step in each of the eight directions; discs that would wrap around a side of the
// board are dropped before the shift.
struct Step {
  static Bitboard East(Bitboard b) { return (b & ~kFileH) << 1; }
  static Bitboard West(Bitboard b) { return (b & ~kFileA) >> 1; }
  static Bitboard South(Bitboard b) { return b << 8; }
  static Bitboard North(Bitboard b) { return b >> 8; }
  static Bitboard SouthEast(Bitboard b) { return (b & ~kFileH) << 9; }
  static Bitboard NorthWest(Bitboard b) { return (b & ~kFileA) >> 9; }
  static Bitboard NorthEast(Bitboard b) { return (b & ~kFileH) >> 7; }
  static Bitboard SouthWest(Bitboard b) { return (b & ~kFileA) << 7; }
};

// The run of opponent discs that starts next to `from` in one direction, grown one step at
// a time; six steps reach the far side of the board.
template <Bitboard (*Shift)(Bitboard)>
Bitboard OpponentRun(Bitboard from, Bitboard opponent) {
  Bitboard run = Shift(from) & opponent;
  run |= Shift(run) & opponent;
  run |= Shift(run) & opponent;
  run |= Shift(run) & opponent;
  run |= Shift(run) & opponent;
  run |= Shift(run) & opponent;
  return run;
}

// Empty squares that close a run of opponent discs starting next to a player disc.
template <Bitboard (*Shift)(Bitboard)>
Bitboard MovesInDirection(Bitboard player, Bitboard opponent, Bitboard empty) {
  return Shift(OpponentRun<Shift>(player, opponent)) & empty;
}

// The run captured in one direction: it counts only when a player disc closes it.
template <Bitboard (*Shift)(Bitboard)>
Bitboard FlipsInDirection(Bitboard move, Bitboard player, Bitboard opponent) {
  const Bitboard run = OpponentRun<Shift>(move, opponent);
  return (Shift(run) & player) != 0 ? run : 0;
}

}  // namespace

BitPosition ToBitPosition(const Board& board) {
  BitPosition position;
  position.whiteToMove = board.whiteToMove;
  const int mover = board.MoverColour();
  for (int square = 0; square < kSquares; ++square) {
    const int colour = board.cells[BoardIndexOfSquare(square)];
    if (colour == mover) position.player |= SquareBit(square);
    if (colour == -mover) position.opponent |= SquareBit(square);
  }
  return position;
}

Board ToBoard(const BitPosition& position) {
  Board board;
  board.whiteToMove = position.whiteToMove;
  const int mover = board.MoverColour();
  for (int square = 0; square < kSquares; ++square) {
    int colour = kEmpty;
    if ((position.player & SquareBit(square)) != 0) colour = mover;
    if ((position.opponent & SquareBit(square)) != 0) colour = -mover;
    board.cells[BoardIndexOfSquare(square)] = colour;
  }
  return board;
}

Bitboard LegalMoves(Bitboard player, Bitboard opponent) {
  const Bitboard empty = ~(player | opponent);
  return MovesInDirection<Step::East>(player, opponent, empty) |
         MovesInDirection<Step::West>(player, opponent, empty) |
         MovesInDirection<Step::South>(player, opponent, empty) |
         MovesInDirection<Step::North>(player, opponent, empty) |
         MovesInDirection<Step::SouthEast>(player, opponent, empty) |
         MovesInDirection<Step::NorthWest>(player, opponent, empty) |
         MovesInDirection<Step::NorthEast>(player, opponent, empty) |
         MovesInDirection<Step::SouthWest>(player, opponent, empty);
}

Bitboard Flips(Bitboard player, Bitboard opponent, int square) {
  const Bitboard move = SquareBit(square);
  return FlipsInDirection<Step::East>(move, player, opponent) |
         FlipsInDirection<Step::West>(move, player, opponent) |
         FlipsInDirection<Step::South>(move, player, opponent) |
         FlipsInDirection<Step::North>(move, player, opponent) |
         FlipsInDirection<Step::SouthEast>(move, player, opponent) |
         FlipsInDirection<Step::NorthWest>(move, player, opponent) |
         FlipsInDirection<Step::NorthEast>(move, player, opponent) |
         FlipsInDirection<Step::SouthWest>(move, player, opponent);
}

}  // namespace reversi
