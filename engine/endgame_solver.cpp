// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_solver.h"

#include <algorithm>

#include "engine/endgame_search.h"
#include "engine/search_request.h"

namespace reversi {
namespace {

constexpr int kFullWindow = EndgameSearch::kMaxScore + 1;
// Depth is not counted under the usual rules.
constexpr int kUnbounded = 64;

// The exact score as a series of null-window searches, each asking whether the score
// beats a guess and moving the guess to the bound it returns: cheaper than one search with
// a full window. With the empty squares going to the winner every final score is even
// (64 minus twice the loser's discs), so each test sits on an odd value and settles two.
int SolveByNullWindows(EndgameSearch& search, const BitPosition& position, bool hasMove,
                       int& bestSquare) {
  int lower = -EndgameSearch::kMaxScore;
  int upper = EndgameSearch::kMaxScore;
  int guess = 0;
  bestSquare = kNoMove;
  while (lower < upper) {
    const int alpha = std::clamp(guess - 1, lower + 1, upper - 1);
    int square = kNoMove;
    const int value = search.Search(position.player, position.opponent, kUnbounded, false, alpha,
                                    alpha + 1, &square);
    if (value > alpha) {
      lower = value;
      bestSquare = square;
    } else {
      upper = value;
    }
    guess = value;
  }
  // Only fail-lows: the lowest score, which any move then reaches; ask for one.
  if (hasMove && bestSquare == kNoMove) {
    search.Search(position.player, position.opponent, kUnbounded, false, -kFullWindow, kFullWindow,
                  &bestSquare);
  }
  return lower;
}

}  // namespace

EndgameSolver::EndgameSolver(int threads, int log2Buckets)
    : threads_(std::clamp(threads, 1, 2)), table_(std::make_unique<EndgameTable>(log2Buckets)) {}

EndgameSolver::~EndgameSolver() = default;

EndgameSolution EndgameSolver::Solve(const BitPosition& position, bool everyMove) {
  table_->NewSearch();
  const std::atomic<bool> neverStop{false};
  EndgameSearch main(*table_, EndgameScoring::kEmptiesToWinner, neverStop);
  EndgameSearch helper(*table_, EndgameScoring::kEmptiesToWinner, neverStop);
  if (threads_ > 1) main.SetHelper(&helper);

  EndgameSolution solution;
  const Bitboard moves = LegalMoves(position.player, position.opponent);
  solution.gameOver = moves == 0 && LegalMoves(position.opponent, position.player) == 0;
  solution.score = SolveByNullWindows(main, position, moves != 0, solution.square);
  if (everyMove) {
    for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
      const int square = FirstSquare(rest);
      const BitPosition child = PlayMove(position, square);
      const int score = square == solution.square
                            ? solution.score
                            : -main.Search(child.player, child.opponent, kUnbounded, false,
                                           -kFullWindow, kFullWindow);
      solution.moves.push_back({square, score});
    }
    std::stable_sort(
        solution.moves.begin(), solution.moves.end(),
        [](const EndgameMoveScore& a, const EndgameMoveScore& b) { return a.score > b.score; });
  }
  solution.nodes = main.nodes() + helper.nodes();
  return solution;
}

}  // namespace reversi
