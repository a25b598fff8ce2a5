// SPDX-License-Identifier: GPL-3.0-or-later
// Names shared by every part of the game: colours, the two numberings of a square, no
// move, and a game's result.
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

// The square of no move, wherever a square number may be missing: a pass, a search or a
// position without a legal move, a table entry that knows no best move. Files and tables
// that store a pass differently convert at the place they store it.
inline constexpr int kNoMove = -1;

// How a game ended, from the side of one player.
enum class GameResult { kWin, kLoss, kDraw };

// The result of a final disc difference counted from that player's side.
constexpr GameResult ResultOfDiscDifference(int difference) {
  return difference > 0 ? GameResult::kWin : difference < 0 ? GameResult::kLoss : GameResult::kDraw;
}

// The same game's result for the other player.
constexpr GameResult OtherPlayersResult(GameResult result) {
  return result == GameResult::kWin    ? GameResult::kLoss
         : result == GameResult::kLoss ? GameResult::kWin
                                       : GameResult::kDraw;
}

}  // namespace reversi
