#include "engine/endgame_solver.h"

#include <algorithm>

#include "core/search_request.h"
#include "engine/endgame_search.h"

namespace reversi {
namespace {

constexpr int kFullWindow = EndgameSearch::kMaxScore + 1;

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
  // Depth is not counted under the usual rules.
  constexpr int kUnbounded = 64;

  EndgameSolution solution;
  const Bitboard moves = LegalMoves(position.player, position.opponent);
  solution.gameOver = moves == 0 && LegalMoves(position.opponent, position.player) == 0;
  solution.score = main.Search(position.player, position.opponent, kUnbounded, false, -kFullWindow,
                               kFullWindow, &solution.square);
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
