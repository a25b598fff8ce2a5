// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli solve: the exact result of a position with best play by both sides.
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

namespace reversi::cli {
namespace {

// More threads than any desktop has cores only share out smaller pieces.
constexpr int kMaxThreads = 256;

struct SolveOptions {
  std::optional<Board> board;
  bool everyMove = false;
  int threads = MachineThreads();
};

std::optional<std::string> ParseSolveOptions(const Arguments& args, SolveOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) return "unexpected argument " + QuoteArgument(arg);
    if (arg == "--all") {
      options.everyMove = true;
      continue;
    }
    if (arg != "--board" && arg != "--threads") return "unknown option " + QuoteArgument(arg);
    if (i + 1 == args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    if (arg == "--board") {
      options.board = ParsePositionText(value);
      if (!options.board) {
        return "--board takes 64 squares of X, O or - (a1, b1, ... h8), a space and X or O "
               "to move";
      }
    } else if (!ParseInt(value, 1, kMaxThreads, options.threads)) {
      return "--threads takes a number from 1 to " + std::to_string(kMaxThreads);
    }
  }
  if (!options.board) return "solve needs --board";
  return std::nullopt;
}

// A move's name; "pass" when the side to move must pass, "none" when the game is over.
std::string MoveName(const EndgameSolution& solution, int square) {
  if (square != kNoMove) return SquareName(square);
  return solution.gameOver ? "none" : "pass";
}

}  // namespace

int RunSolve(const Arguments& args) {
  SolveOptions options;
  if (const std::optional<std::string> error = ParseSolveOptions(args, options)) {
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
