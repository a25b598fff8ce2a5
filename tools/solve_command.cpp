// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli solve: the exact result of a position with best play by both sides.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "core/board_text.h"
#include "engine/bitboard.h"
#include "engine/endgame_solver.h"
#include "engine/search_request.h"
#include "tools/cli_commands.h"
#include "tools/cli_options.h"

namespace reversi::cli {
namespace {

struct SolveOptions {
  std::optional<Board> board;
  bool everyMove = false;
  int threads = 2;
};

OptionTable SolveOptionTable(SolveOptions& options) {
  return {
      {"--board", "POSITION", "the position", BoardOption(options.board), true},
      {"--all", "", "the score of every legal move too", Switch{&options.everyMove}},
      {"--threads", "N", "threads of the search", WholeNumber{&options.threads, 1, 2}},
  };
}

constexpr char kSolveNotes[] =
    "      the exact final disc difference for the side to move and a best move;\n"
    "      square \"pass\" when it must pass, \"none\" when the game is over";

// A move's name; "pass" when the side to move must pass, "none" when the game is over.
std::string MoveName(const EndgameSolution& solution, int square) {
  if (square != kNoMove) return SquareName(square);
  return solution.gameOver ? "none" : "pass";
}

}  // namespace

std::string SolveHelp() {
  SolveOptions defaults;
  return CommandHelp("solve", SolveOptionTable(defaults), {}, kSolveNotes);
}

int RunSolve(const Arguments& args) {
  SolveOptions options;
  if (const std::optional<std::string> error =
          ParseOptions("solve", args, SolveOptionTable(options))) {
    return UsageError(*error);
  }
  EndgameSolver solver(options.threads);
  const auto start = std::chrono::steady_clock::now();
  const EndgameSolution solution = solver.Solve(ToBitPosition(*options.board), options.everyMove);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;

  std::string line = "{\"square\":\"" + MoveName(solution, solution.square) +
                     "\",\"score\":" + std::to_string(solution.score) +
                     ",\"nodes\":" + std::to_string(solution.nodes);
  if (options.everyMove) {
    line += ",\"moves\":[";
    for (std::size_t i = 0; i < solution.moves.size(); ++i) {
      if (i > 0) line += ",";
      line += "{\"square\":\"" + SquareName(solution.moves[i].square) +
              "\",\"score\":" + std::to_string(solution.moves[i].score) + "}";
    }
    line += "]";
  }
  std::printf("%s,\"ms\":%.3f}\n", line.c_str(), elapsed.count());
  return 0;
}

}  // namespace reversi::cli
