// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli solve: the exact result of a position with best play by both sides.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "core/board_text.h"
#include "engine/bitboard.h"
#include "engine/endgame_solver.h"
#include "engine/helper_pool.h"
#include "engine/search_request.h"
#include "tools/cli_commands.h"
#include "tools/cli_options.h"
#include "tools/signal_watch.h"

namespace reversi::cli {
namespace {

// More threads than any desktop has cores only share out smaller pieces.
constexpr int kMaxThreads = 256;
// The shell's code for a command ended by SIGINT.
constexpr int kInterruptedExitCode = 128 + 2;

// Each empty square multiplies a solve's time by about three: with this many a solve
// takes up to about a minute on a desktop of two cores; with a few more, hours.
constexpr int kMostEmptiesWithoutLimit = 22;
// How often a solve without the limit says where it stands while a bound takes long.
constexpr std::chrono::seconds kProgressInterval{10};

struct SolveOptions {
  std::optional<Board> board;
  bool everyMove = false;
  int threads = MachineThreads();
  bool noLimit = false;
};

OptionTable SolveOptionTable(SolveOptions& options) {
  return {
      {"--board", "POSITION", "the position", BoardOption(options.board), true},
      {"--all", "", "the score of every legal move too", Switch{&options.everyMove}},
      {"--threads", "N", "threads in all (one per core by default)",
       WholeNumber{&options.threads, 1, kMaxThreads}},
      {"--no-limit", "", "solve past the limit below; progress on stderr",
       Switch{&options.noLimit}},
  };
}

std::string SolveNotes() {
  return "      the exact final disc difference for the side to move and a best move;\n"
         "      square \"pass\" when it must pass, \"none\" when the game is over;\n"
         "      more than " +
         std::to_string(kMostEmptiesWithoutLimit) +
         " empty squares are refused (exit 2) without --no-limit,\n"
         "      which reports the bounds proved on stderr and stops on Ctrl+C (exit 130)";
}

// "solve: 26 empties, score -64..2, 123456 nodes, 12.3 s" on standard error.
void PrintProgress(const EndgameProgress& progress, std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const std::string move =
      progress.square == kNoMove ? "" : ", move " + SquareName(progress.square);
  std::fprintf(stderr, "solve: %d empties%s, score %d..%d, %llu nodes, %.1f s\n", progress.empties,
               move.c_str(), progress.lower, progress.upper,
               static_cast<unsigned long long>(progress.nodes), elapsed.count());
}

// A move's name; "pass" when the side to move must pass, "none" when the game is over.
std::string MoveName(const EndgameSolution& solution, int square) {
  if (square != kNoMove) return SquareName(square);
  return solution.gameOver ? "none" : "pass";
}

// The answer's JSON up to its time: square, score, nodes and, when asked, every move.
std::string SolutionJson(const EndgameSolution& solution, bool everyMove) {
  std::string line = "{\"square\":\"" + MoveName(solution, solution.square) +
                     "\",\"score\":" + std::to_string(solution.score) +
                     ",\"nodes\":" + std::to_string(solution.nodes);
  if (everyMove) {
    line += ",\"moves\":[";
    for (std::size_t i = 0; i < solution.moves.size(); ++i) {
      if (i > 0) line += ",";
      line += "{\"square\":\"" + SquareName(solution.moves[i].square) +
              "\",\"score\":" + std::to_string(solution.moves[i].score) + "}";
    }
    line += "]";
  }
  return line;
}

}  // namespace

std::string SolveHelp() {
  SolveOptions defaults;
  return CommandHelp("solve", SolveOptionTable(defaults), {}, SolveNotes());
}

int RunSolve(const Arguments& args) {
  SolveOptions options;
  if (const std::optional<std::string> error =
          ParseOptions("solve", args, SolveOptionTable(options))) {
    return OptionError("solve", *error);
  }
  const int empties =
      kSquares - options.board->CountDiscs(kBlack) - options.board->CountDiscs(kWhite);
  // A finished game is scored at once, however many squares are empty.
  const bool gameOver =
      !options.board->HasLegalMoveFor(kBlack) && !options.board->HasLegalMoveFor(kWhite);
  if (empties > kMostEmptiesWithoutLimit && !gameOver && !options.noLimit) {
    return UsageError("the position has " + std::to_string(empties) +
                      " empty squares; solve takes at most " +
                      std::to_string(kMostEmptiesWithoutLimit) +
                      " without --no-limit (each more square takes about three times as long)");
  }
  // Made before the solver's threads, so that they leave SIGINT to it.
  std::atomic<bool> interrupted{false};
  std::optional<SignalWatch> interrupt;
  EndgameControl control;
  const auto start = std::chrono::steady_clock::now();
  EndgameProgress last;
  if (options.noLimit) {
    interrupt.emplace(std::initializer_list<int>{SIGINT}, [&](int) { interrupted.store(true); });
    control.stop = &interrupted;
    control.progressInterval = kProgressInterval;
    control.progress = [&](const EndgameProgress& progress) {
      if (progress.square == kNoMove) last = progress;
      PrintProgress(progress, start);
    };
  }
  EndgameSolver solver(options.threads);
  const EndgameSolution solution =
      solver.Solve(ToBitPosition(*options.board), options.everyMove, control);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  if (solution.stopped) {
    std::fprintf(stderr, "reversi-cli: solve stopped by an interrupt after %.1f s",
                 elapsed.count() / 1000);
    if (last.empties > 0)
      std::fprintf(stderr, "; the score lies in %d..%d", last.lower, last.upper);
    std::fprintf(stderr, "\n");
    return kInterruptedExitCode;
  }

  std::printf("%s,\"ms\":%.3f}\n", SolutionJson(solution, options.everyMove).c_str(),
              elapsed.count());
  return 0;
}

}  // namespace reversi::cli
