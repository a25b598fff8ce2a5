// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli: the headless developer tool (perft, scripted games, searches).
#include <cstdio>
#include <string_view>

#include "core/version.h"
#include "tools/cli_commands.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const reversi::cli::Arguments&);
  std::string_view usage;
};

constexpr Command kCommands[] = {
    {"match", reversi::cli::RunMatch,
     "match [--opponent random|level:K|gtp:COMMAND] [--games N] [--level N] [--seed S]\n"
     "      [--openings PLIES] [--block N] [--games-out FILE] [--headwork DIR]\n"
     "      [--no-use-learned] [--no-write-learned] [--gtp-timeout SECONDS] [--no-progress]\n"
     "      COMMAND: a program and its arguments, split at spaces, run without a shell"},
    {"perft", reversi::cli::RunPerft, "perft DEPTH"},
    {"play", reversi::cli::RunPlay,
     "play [--as black|white] [--level N] [--no-use-learned] [--no-write-learned]\n"
     "      [--headwork DIR] [MOVE ...]\n"
     "      MOVE: a square a1..h8, clicked at its centre, or a pixel px,py\n"
     "      DIR: the folder of logs and learned moves (./headwork by default)"},
    {"search", reversi::cli::RunSearch,
     "search --board POSITION --computer black|white --move-count N [--level N]\n"
     "      [--engine reference|fast]\n"
     "      POSITION: 64 squares of X, O or - (a1 b1 ... h8), a space, X or O to move"},
    {"solve", reversi::cli::RunSolve,
     "solve --board POSITION [--all] [--threads N]\n"
     "      the exact final disc difference for the side to move and a best move;\n"
     "      N threads in all, 1 to 256 (by default one per core);\n"
     "      square \"pass\" when it must pass, \"none\" when the game is over"},
};

void PrintUsage(std::FILE* out) {
  std::fputs("usage: reversi-cli COMMAND [ARGS]\n", out);
  std::fputs("       reversi-cli --help | --version\n", out);
  for (const Command& command : kCommands) {
    std::fprintf(out, "  reversi-cli %.*s\n", static_cast<int>(command.usage.size()),
                 command.usage.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  reversi::cli::ReserveStandardDescriptors();
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return reversi::cli::FinishOutput(0);
  }
  if (name == "--version") {
    std::puts("reversi-cli (Quorvalen for ReversiGame) " REVERSI_VERSION);
    return reversi::cli::FinishOutput(0);
  }
  for (const Command& command : kCommands) {
    if (command.name == name) {
      return reversi::cli::FinishOutput(
          command.run(reversi::cli::Arguments(argv + 2, argv + argc)));
    }
  }
  std::fprintf(stderr, "reversi-cli: unknown command %s\n",
               reversi::cli::QuoteArgument(name).c_str());
  PrintUsage(stderr);
  return 2;
}
