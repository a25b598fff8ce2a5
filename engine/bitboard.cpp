// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bitboard.h"

namespace reversi {
namespace {

// Opponent discs that a run may pass through sideways or diagonally: none on the left or
// right edge, so a run can never wrap from one row into the next. Runs along a column
// fall off the top or bottom by themselves.
constexpr Bitboard kNoSideEdges = 0x7E7E7E7E7E7E7E7EULL;

// One step of `Shift` squares: towards higher squares when positive, lower when negative.
template <int Shift>
Bitboard Step(Bitboard bits) {
  if constexpr (Shift > 0) {
    return bits << Shift;
  } else {
    return bits >> -Shift;
  }
}

// The run of passable opponent discs that starts next to `from` in one direction, up to
// the six that fit between two discs. After two single steps the run grows two squares at
// a time, through squares that are passable together with their neighbour behind them.
template <int Shift>
Bitboard OpponentRun(Bitboard from, Bitboard passable) {
  Bitboard run = Step<Shift>(from) & passable;
  run |= Step<Shift>(run) & passable;
  const Bitboard passablePairs = passable & Step<Shift>(passable);
  run |= Step<2 * Shift>(run) & passablePairs;
  run |= Step<2 * Shift>(run) & passablePairs;
  return run;
}

// Squares just beyond a run that starts next to a player disc, in both senses of a line.
template <int Shift>
Bitboard MovesAlong(Bitboard player, Bitboard passable) {
  return Step<Shift>(OpponentRun<Shift>(player, passable)) |
         Step<-Shift>(OpponentRun<-Shift>(player, passable));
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
  const Bitboard sideways = opponent & kNoSideEdges;
  const Bitboard moves = MovesAlong<1>(player, sideways) | MovesAlong<8>(player, opponent) |
                         MovesAlong<7>(player, sideways) | MovesAlong<9>(player, sideways);
  return moves & ~(player | opponent);
}

}  // namespace reversi
