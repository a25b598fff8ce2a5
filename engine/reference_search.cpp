// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reference_search.h"

#include <cassert>

namespace reversi {

ReferenceAlphaBeta::ReferenceAlphaBeta(const SearchRequest& request, const std::atomic<bool>* stop)
    : board_(request.board),
      context_{request.moveCount, request.humanIsWhite, request.endgameThreshold},
      rootDepth_(request.rootDepth),
      stop_(stop) {}

// The steps and their order are the game's own and must not be "improved": the bound of
// the node's own side is reset (only the parent's bound prunes), ties replace the best
// square, and a cut-off needs a strictly better score. The root therefore picks the same
// square as a plain minimax that keeps the last of equal moves in x-then-y order.
int ReferenceAlphaBeta::AlphaBeta(int maximising, int depth, int mayPass, int alpha, int beta) {
  // A stopped search only unwinds; its result is never played.
  if (stopped()) return 0;
  assert(depth >= 0);
  ++nodes_;
  if (depth == 0) return Evaluate(board_, context_);

  if (maximising != 0) {
    alpha = -kInfinity;
  } else {
    beta = kInfinity;
  }

  bool hasMove = false;
  int bestX = 0;
  int bestY = 0;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (board_.IsLegalMove(x, y) != 1) continue;
      hasMove = true;
      const MoveRecord record = board_.Play(SquareNumber(x, y));
      const int v = AlphaBeta(maximising != 0 ? 0 : 1, depth - 1, 1, alpha, beta);
      board_.UndoMove(record);
      if (maximising != 0) {
        if (v >= alpha) {
          alpha = v;
          bestX = x;
          bestY = y;
        }
        if (alpha > beta) return alpha;
      } else {
        if (v <= beta) {
          beta = v;
          bestX = x;
          bestY = y;
        }
        if (alpha > beta) return beta;
      }
    }
  }

  if (hasMove) {
    if (depth == rootDepth_) {
      rootScore_ = alpha;
      return SquareNumber(bestX, bestY);
    }
    return maximising != 0 ? alpha : beta;
  }
  if (depth == rootDepth_) return kNoMove;
  if (mayPass != 0) {
    // The pass uses up a ply, and the side below it may not pass again.
    board_.ToggleSideToMove();
    const int v = AlphaBeta(maximising != 0 ? 0 : 1, depth - 1, 0, alpha, beta);
    board_.ToggleSideToMove();
    return v;
  }
  // Neither side can move: scored like any other leaf, not as a finished game.
  return Evaluate(board_, context_);
}

SearchResult ReferenceSearch::Search(const SearchRequest& request, const std::atomic<bool>& stop) {
  assert(request.rootDepth >= 1);
  ReferenceAlphaBeta search(request, &stop);
  const int root = search.AlphaBeta(1, request.rootDepth, 1, -kInfinity, kInfinity);
  SearchResult result;
  result.nodes = search.nodes();
  if (search.stopped() || !IsSquareNumber(root)) return result;
  result.square = root;
  result.score = search.rootScore();
  return result;
}

}  // namespace reversi
