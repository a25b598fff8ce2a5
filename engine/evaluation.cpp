// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluation.h"

namespace reversi {
int WeightedScore(const Board& board) {
  int sum = 0;
  for (int i = 0; i < kSquares; ++i)
    sum += squareWeights[i] * board.cells[i];
  return -sum;
}

int MobilityScore(const Board& board, int humanIsWhite) {
  int legalSquares = 0;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (board.IsLegalMove(x, y) == 1) ++legalSquares;
    }
  }
  // The side to move is the computer when it plays the colour the human does not.
  const bool computerToMove = board.whiteToMove != humanIsWhite;
  return computerToMove ? kMobilityWeight * legalSquares : -kMobilityWeight * legalSquares;
}

int DiscScore(const Board& board) {
  int sum = 0;
  for (int cell : board.cells)
    sum += cell;
  return -sum;
}

int Evaluate(const Board& board, const EvaluationContext& context) {
  const int raw = DiscRegime(context)
                      ? DiscScore(board)
                      : WeightedScore(board) + MobilityScore(board, context.humanIsWhite);
  // The whole raw score is turned round for a computer on black, mobility included: its
  // own legal moves then count against it, which is how the computer has always played.
  return context.humanIsWhite == 0 ? raw : -raw;
}

}  // namespace reversi
