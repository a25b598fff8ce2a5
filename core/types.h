// SPDX-License-Identifier: GPL-3.0-or-later
// Names shared by every part of the game: colours and the two numberings of a square.
#pragma once

namespace reversi {

// Colour values stored on the board. The opponent of colour c is -c.
inline constexpr int kBlack = 1;
inline constexpr int kWhite = -1;
inline constexpr int kEmpty = 0;

inline constexpr int kBoardSize = 8;
inline constexpr int kSquares = 64;
// Moves in a game that fills the board: every square but the four starting ones.
inline constexpr int kFullBoardMoves = kSquares - 4;

// The one-number form of a square (row by row): used by move records, search results,
// learned-move files, logs and the position key.
constexpr int SquareNumber(int x, int y) {
  return x + 8 * y;
}

// Index of square (x, y) in the board array: the eight squares of a column are consecutive.
constexpr int BoardIndex(int x, int y) {
  return x * 8 + y;
}

constexpr int BoardIndexOfSquare(int square) {
  return (square % 8) * 8 + square / 8;
}

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < 8 && y >= 0 && y < 8;
}

constexpr bool IsSquareNumber(int value) {
  return value >= 0 && value < kSquares;
}

}  // namespace reversi
