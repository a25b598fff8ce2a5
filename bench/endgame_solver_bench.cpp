// SPDX-License-Identifier: GPL-3.0-or-later
// The endgame solver on the usual speed test of endgame solvers: positions 40 to 44 of the
// public suite (20 to 23 empty squares), each solved from an empty table, on one thread and
// on two, then the same with one core kept busy by a spinning thread. Printed per
// position: the score and move found, the known best score, nodes and time; then totals.
//
// Usage: endgame_solver_bench [--quiet-only] [--threads N] [--first-guess-known]
//                             [--first-guess-estimated DEPTH] [FILE.obf FIRST_NUMBER]
//   (default: tests/data/fforum-40-44.obf, numbered from 40). --first-guess-known gives the
//   solver the known score as its first guess: what a perfect guess would save.
//   --first-guess-estimated gives it the review's estimate by a weighted search of DEPTH
//   plies (printed, its time counted in the solve's): what a cheap real guess saves.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/busy_core.h"
#include "core/board_text.h"
#include "engine/endgame_solver.h"
#include "engine/position_estimator.h"
#include "tests/support/endgame_suite.h"

namespace reversi {
namespace {

void RunSuite(const std::vector<SuitePosition>& positions, int threads, const char* condition,
              bool guessKnown, int estimateDepth) {
  std::printf("%d thread(s), %s\n", threads, condition);
  std::printf("%4s %7s %5s %6s %6s %14s %10s\n", "pos", "empties", "move", "score", "known",
              "nodes", "seconds");
  double totalSeconds = 0;
  unsigned long long totalNodes = 0;
  int wrong = 0;
  for (const SuitePosition& position : positions) {
    // A fresh solver per position: no position profits from another one's table.
    EndgameSolver solver(threads);
    const auto start = std::chrono::steady_clock::now();
    const int known = position.moves[0].score;
    EndgameControl control;
    if (guessKnown) control.firstGuess = known;
    if (estimateDepth >= 0) {
      const std::atomic<bool> neverStop{false};
      control.firstGuess =
          SearchEstimator(estimateDepth).EstimateDiscs(ToBitPosition(position.board), neverStop);
      std::printf("guess %d\n", *control.firstGuess);
    }
    const EndgameSolution solution = solver.Solve(ToBitPosition(position.board), false, control);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (solution.score != known) ++wrong;
    totalSeconds += seconds;
    totalNodes += solution.nodes;
    std::printf("%4d %7d %5s %6d %6d %14llu %10.3f%s\n", position.number, position.Empties(),
                solution.square >= 0 ? SquareName(solution.square).c_str() : "--", solution.score,
                known, static_cast<unsigned long long>(solution.nodes), seconds,
                solution.score == known ? "" : "  WRONG");
    std::fflush(stdout);
  }
  std::printf("%4s %7s %5s %6s %6s %14llu %10.3f  (%.1f Mnodes/s)%s\n\n", "all", "", "", "", "",
              totalNodes, totalSeconds, static_cast<double>(totalNodes) / totalSeconds / 1e6,
              wrong == 0 ? "" : "  SOME WRONG");
}

}  // namespace
}  // namespace reversi

int main(int argc, char** argv) {
  int arg = 1;
  bool quietOnly = false;
  bool guessKnown = false;
  int estimateDepth = -1;
  std::vector<int> threadCounts = {1, 2};
  for (;;) {
    if (arg < argc && std::strcmp(argv[arg], "--quiet-only") == 0) {
      quietOnly = true;
      ++arg;
    } else if (arg < argc && std::strcmp(argv[arg], "--first-guess-known") == 0) {
      guessKnown = true;
      ++arg;
    } else if (arg + 1 < argc && std::strcmp(argv[arg], "--first-guess-estimated") == 0) {
      estimateDepth = std::atoi(argv[arg + 1]);
      arg += 2;
    } else if (arg + 1 < argc && std::strcmp(argv[arg], "--threads") == 0) {
      threadCounts = {std::atoi(argv[arg + 1])};
      arg += 2;
    } else {
      break;
    }
  }
  std::string path = std::string(REVERSI_TEST_DATA_DIR) + "/fforum-40-44.obf";
  int first = 40;
  if (arg + 1 < argc) {
    path = argv[arg];
    first = std::atoi(argv[arg + 1]);
  }
  const std::vector<reversi::SuitePosition> positions = reversi::ReadEndgameSuite(path, first);
  if (positions.empty()) {
    std::fprintf(stderr, "endgame_solver_bench: cannot read %s\n", path.c_str());
    return 2;
  }
  for (const int threads : threadCounts)
    reversi::RunSuite(positions, threads, "quiet", guessKnown, estimateDepth);
  if (quietOnly) return 0;
  const reversi::bench::BusyCore busy;
  for (const int threads : threadCounts)
    reversi::RunSuite(positions, threads, "one core kept busy by a spinning thread", guessKnown,
                      estimateDepth);
  return 0;
}
