// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 8 board with the side to move, and the rules of Reversi played on it.
#pragma once

#include <array>
#include <vector>

#include "core/move_record.h"
#include "core/types.h"

namespace reversi {

// A position as a small value: the search and the window each work on their own copy.
// Moves are applied and taken back in place; nothing here allocates.
struct Board {
  // Colour of every square, indexed x*8+y (see BoardIndex).
  std::array<int, kSquares> cells{};
  // 0: black is to move; 1: white is to move.
  int whiteToMove = 0;

  // Empties the board and puts the four starting discs; black to move.
  void SetStartPosition();

  int At(int x, int y) const { return cells[BoardIndex(x, y)]; }
  void Set(int x, int y, int colour) { cells[BoardIndex(x, y)] = colour; }

  int MoverColour() const { return whiteToMove != 0 ? kWhite : kBlack; }
  void ToggleSideToMove() { whiteToMove = whiteToMove == 0 ? 1 : 0; }

  // 1 if the side to move may play at (x, y), else 0; off-board squares are never read.
  int IsLegalMove(int x, int y) const;
  // Whether the side to move may play on the square number (x + 8*y).
  bool IsLegalSquare(int square) const { return IsLegalMove(square % 8, square / 8) == 1; }
  // The legal squares of the side to move, in the order in which the rules and the
  // computer's search try them: column by column (x, then y), not in square-number order.
  std::vector<int> LegalSquares() const;
  // Plays the side to move on a legal square: flips the captured discs, places the disc
  // and gives the move to the other side. The record takes the move back (UndoMove).
  MoveRecord Play(int square);
  // 1 if a disc of the side to move at (x, y) would capture along (dx, dy), else 0.
  int CanFlipInDirection(int x, int y, int dx, int dy) const;
  // Flips every disc captured by the move in the record, appending each to the record.
  void FlipDiscs(MoveRecord& record);
  // Flips the captured discs along one direction; only after CanFlipInDirection said 1.
  void FlipLine(MoveRecord& record, int dx, int dy);
  // Writes the mover's colour on (x, y) and gives the move to the other side.
  void PlaceDisc(int x, int y);
  // Takes back the move in the record; the caller's record is left as it was.
  void UndoMove(MoveRecord record);
  int CountDiscs(int colour) const;

  // Whether the side to move has any legal square.
  bool HasLegalMove() const;
  // Whether the given colour would have a legal square if it were to move.
  bool HasLegalMoveFor(int colour) const;

  friend bool operator==(const Board&, const Board&) = default;
};

// The legal squares of the side to move in square-number order (row by row): the order in
// which a seeded random choice picks, and in which tests list them.
std::vector<int> LegalSquaresByNumber(const Board& board);

// The eight directions in the order in which the rules try them (y grows downwards).
struct Direction {
  int dx;
  int dy;
};
inline constexpr std::array<Direction, 8> kDirections{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

}  // namespace reversi
