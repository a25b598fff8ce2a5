// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_text.h"

#include "core/colour_code.h"

namespace reversi {
namespace {

// The marks of empty, black and white, and of black and white to move.
constexpr std::string_view kTextMarks = "-XO";
constexpr std::string_view kPictureMarks = ".XO";
constexpr std::string_view kSideMarks = "XO";

}  // namespace

std::optional<Board> ParsePositionText(std::string_view text) {
  if (text.size() != 66 || text[64] != ' ') return std::nullopt;
  Board board;
  for (int square = 0; square < kSquares; ++square) {
    const std::optional<int> colour = ColourOfMark(text[square], kTextMarks);
    if (!colour) return std::nullopt;
    board.cells[BoardIndexOfSquare(square)] = *colour;
  }
  const std::optional<int> whiteToMove = WhiteToMoveOfMark(text[65], kSideMarks);
  if (!whiteToMove) return std::nullopt;
  board.whiteToMove = *whiteToMove;
  return board;
}

std::string FormatPositionText(const Board& board) {
  std::string text;
  for (int square = 0; square < kSquares; ++square) {
    text += ColourMark(board.cells[BoardIndexOfSquare(square)], kTextMarks);
  }
  text += ' ';
  text += SideMark(board.MoverColour(), kSideMarks);
  return text;
}

std::array<std::string, 8> BoardRows(const Board& board) {
  std::array<std::string, 8> rows;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      rows[y] += ColourMark(board.At(x, y), kPictureMarks);
  }
  return rows;
}

std::optional<Board> BoardFromPicture(std::string_view picture) {
  Board board;
  int square = 0;
  for (char c : picture) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') continue;
    const std::optional<int> colour = ColourOfMark(c, kPictureMarks);
    if (!colour || square >= kSquares) return std::nullopt;
    board.cells[BoardIndexOfSquare(square)] = *colour;
    ++square;
  }
  if (square != kSquares) return std::nullopt;
  return board;
}

std::optional<int> ParseSquareName(std::string_view name) {
  if (name.size() != 2) return std::nullopt;
  const char column = name[0];
  const char row = name[1];
  if (column < 'a' || column > 'h' || row < '1' || row > '8') return std::nullopt;
  return SquareNumber(column - 'a', row - '1');
}

std::string SquareName(int square) {
  std::string name;
  name += static_cast<char>('a' + square % 8);
  name += static_cast<char>('1' + square / 8);
  return name;
}

}  // namespace reversi
