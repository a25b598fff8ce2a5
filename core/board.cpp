// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

#include "core/colour_code.h"

namespace reversi {

void InitMoveRecord(MoveRecord& record, int x, int y) {
  record.x = x;
  record.y = y;
  record.flipCount = 0;
  record.flipped.fill(-1);
}

void Board::SetStartPosition() {
  cells.fill(kEmpty);
  Set(3, 3, kWhite);
  Set(4, 4, kWhite);
  Set(4, 3, kBlack);
  Set(3, 4, kBlack);
  whiteToMove = 0;
}

std::vector<int> Board::LegalSquares() const {
  std::vector<int> squares;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (IsLegalMove(x, y) == 1) squares.push_back(SquareNumber(x, y));
    }
  }
  return squares;
}

std::vector<int> LegalSquaresByNumber(const Board& board) {
  std::vector<int> squares;
  for (int square = 0; square < kSquares; ++square) {
    if (board.IsLegalSquare(square)) squares.push_back(square);
  }
  return squares;
}

MoveRecord Board::Play(int square) {
  const int x = square % 8;
  const int y = square / 8;
  MoveRecord record;
  InitMoveRecord(record, x, y);
  FlipDiscs(record);
  PlaceDisc(x, y);
  return record;
}

int Board::IsLegalMove(int x, int y) const {
  if (!OnBoard(x, y)) return 0;
  if (At(x, y) != kEmpty) return 0;
  for (const Direction& d : kDirections) {
    if (CanFlipInDirection(x, y, d.dx, d.dy) == 1) return 1;
  }
  return 0;
}

int Board::CanFlipInDirection(int x, int y, int dx, int dy) const {
  const int own = MoverColour();
  int cx = x + dx;
  int cy = y + dy;
  if (!OnBoard(cx, cy)) return 0;
  if (At(cx, cy) == own || At(cx, cy) == kEmpty) return 0;
  for (cx += dx, cy += dy; OnBoard(cx, cy); cx += dx, cy += dy) {
    const int colour = At(cx, cy);
    if (colour == kEmpty) return 0;
    if (colour == own) return 1;
  }
  return 0;
}

void Board::FlipDiscs(MoveRecord& record) {
  for (const Direction& d : kDirections) {
    if (CanFlipInDirection(record.x, record.y, d.dx, d.dy) == 1) FlipLine(record, d.dx, d.dy);
  }
}

void Board::FlipLine(MoveRecord& record, int dx, int dy) {
  const int own = MoverColour();
  int i = record.flipCount;
  // CanFlipInDirection has just found an own disc before the edge or an empty square.
  for (int x = record.x + dx, y = record.y + dy; At(x, y) != own; x += dx, y += dy) {
    Set(x, y, own);
    record.flipped[i] = SquareNumber(x, y);
    ++i;
  }
  record.flipCount = i;
  record.flipped[i] = -1;
}

void Board::PlaceDisc(int x, int y) {
  Set(x, y, MoverColour());
  ToggleSideToMove();
}

void Board::UndoMove(MoveRecord record) {
  for (int i = 0; record.flipped[i] != -1; ++i) {
    const int square = record.flipped[i];
    cells[BoardIndexOfSquare(square)] = -cells[BoardIndexOfSquare(square)];
  }
  Set(record.x, record.y, kEmpty);
  ToggleSideToMove();
}

int Board::CountDiscs(int colour) const {
  int count = 0;
  for (int cell : cells) {
    if (cell == colour) ++count;
  }
  return count;
}

bool Board::HasLegalMove() const {
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (IsLegalMove(x, y) == 1) return true;
    }
  }
  return false;
}

bool Board::HasLegalMoveFor(int colour) const {
  Board asMover = *this;
  asMover.whiteToMove = WhiteToMoveOf(colour);
  return asMover.HasLegalMove();
}

}  // namespace reversi
