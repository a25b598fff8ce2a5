// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_solver.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/endgame_search.h"
#include "engine/search_request.h"
#include "engine/thread_start.h"

namespace reversi {
namespace {

constexpr int kFullWindow = EndgameSearch::kMaxScore + 1;
// Depth is not counted under the usual rules.
constexpr int kUnbounded = 64;

// The exact score as a series of null-window searches, each asking whether the score
// beats a guess and moving the guess to the bound it returns: cheaper than one search with
// a full window. With the empty squares going to the winner every final score is even
// (64 minus twice the loser's discs), so each test sits on an odd value and settles two.
// The first test is placed at `firstGuess`. `report` is told the bounds after each test. Returns
// early once the search has stopped.
int SolveByNullWindows(EndgameSearch& search, const BitPosition& position, bool hasMove,
                       int firstGuess, int& bestSquare,
                       const std::function<void(int, int)>& report) {
  int lower = -EndgameSearch::kMaxScore;
  int upper = EndgameSearch::kMaxScore;
  // An even guess, so that the first test too sits on an odd value.
  int guess = std::clamp(firstGuess, -EndgameSearch::kMaxScore, EndgameSearch::kMaxScore) / 2 * 2;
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
    if (search.stopped()) return lower;
    report(lower, upper);
  }
  // Only fail-lows: the lowest score, which any move then reaches; ask for one.
  if (hasMove && bestSquare == kNoMove) {
    search.Search(position.player, position.opponent, kUnbounded, false, -kFullWindow, kFullWindow,
                  &bestSquare);
  }
  return lower;
}

// Tells the control's progress where the solve stands: what each proved bound gives, and
// the latest bounds with the nodes so far at every interval while a test runs.
class ProgressReporter {
 public:
  ProgressReporter(const EndgameControl& control, int empties, const EndgameSearch& main)
      : control_(control), empties_(empties), main_(main) {
    if (!control_.progress || control_.progressInterval.count() <= 0) return;
    // Without a thread of its own the progress is told only at each bound proved.
    ticker_ = StartThreadOrNone([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      while (!wake_.wait_for(lock, control_.progressInterval, [this] { return done_; }))
        ReportLocked(kNoMove, lower_, upper_);
    });
  }

  ~ProgressReporter() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (ticker_.joinable()) ticker_.join();
  }

  ProgressReporter(const ProgressReporter&) = delete;
  ProgressReporter& operator=(const ProgressReporter&) = delete;

  // A bound of the position's score (square kNoMove) or a move's exact score.
  void Proved(int square, int lower, int upper) {
    if (!control_.progress) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (square == kNoMove) {
      lower_ = lower;
      upper_ = upper;
    }
    ReportLocked(square, lower, upper);
  }

 private:
  void ReportLocked(int square, int lower, int upper) {
    control_.progress({empties_, square, lower, upper, main_.nodes()});
  }

  const EndgameControl& control_;
  const int empties_;
  const EndgameSearch& main_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  int lower_ = -EndgameSearch::kMaxScore;
  int upper_ = EndgameSearch::kMaxScore;
  std::thread ticker_;
};

}  // namespace

EndgameSolver::EndgameSolver(int threads, int log2Buckets)
    : table_(std::make_unique<EndgameTable>(log2Buckets)),
      helpers_(std::make_unique<HelperPool>(std::max(threads, 1))),
      nearLeafTables_(static_cast<std::size_t>(helpers_->threads())) {}

EndgameSolver::~EndgameSolver() = default;

EndgameSolution EndgameSolver::Solve(const BitPosition& position, bool everyMove,
                                     const EndgameControl& control) {
  table_->NewSearch();
  const std::atomic<bool> neverStop{false};
  const std::atomic<bool>& stop = control.stop != nullptr ? *control.stop : neverStop;
  EndgameSearch main(*table_, EndgameScoring::kEmptiesToWinner, stop, helpers_.get(),
                     nearLeafTables_);
  ProgressReporter progress(control, PopCount(~(position.player | position.opponent)), main);

  EndgameSolution solution;
  const Bitboard moves = LegalMoves(position.player, position.opponent);
  solution.gameOver = moves == 0 && LegalMoves(position.opponent, position.player) == 0;
  solution.score = SolveByNullWindows(
      main, position, moves != 0,
      std::clamp(control.firstGuess.value_or(0), -EndgameSearch::kMaxScore,
                 EndgameSearch::kMaxScore),
      solution.square, [&](int lower, int upper) { progress.Proved(kNoMove, lower, upper); });
  solution.stopped = main.stopped();
  if (everyMove && !solution.stopped) {
    for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
      const int square = FirstSquare(rest);
      const BitPosition child = PlayMove(position, square);
      const int score = square == solution.square
                            ? solution.score
                            : -main.Search(child.player, child.opponent, kUnbounded, false,
                                           -kFullWindow, kFullWindow);
      if (main.stopped()) {
        solution.stopped = true;
        break;
      }
      solution.moves.push_back({square, score});
      progress.Proved(square, score, score);
    }
    std::stable_sort(
        solution.moves.begin(), solution.moves.end(),
        [](const EndgameMoveScore& a, const EndgameMoveScore& b) { return a.score > b.score; });
  }
  solution.nodes = main.nodes();
  return solution;
}

}  // namespace reversi
