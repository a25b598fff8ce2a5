// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/perft.h"

namespace reversi {
namespace {

std::uint64_t PerftInPlace(Board& board, int depth) {
  if (depth == 0) return 1;
  std::uint64_t leaves = 0;
  bool moved = false;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (board.IsLegalMove(x, y) != 1) continue;
      moved = true;
      const MoveRecord record = board.Play(SquareNumber(x, y));
      leaves += PerftInPlace(board, depth - 1);
      board.UndoMove(record);
    }
  }
  if (moved) return leaves;
  board.ToggleSideToMove();
  const bool opponentCanMove = board.HasLegalMove();
  leaves = opponentCanMove ? PerftInPlace(board, depth - 1) : 1;
  board.ToggleSideToMove();
  return leaves;
}

}  // namespace

std::uint64_t Perft(const Board& board, int depth) {
  Board work = board;
  return PerftInPlace(work, depth);
}

}  // namespace reversi
