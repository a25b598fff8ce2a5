// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>

#include <thread>

#include "engine/fast_perft.h"
#include "tools/cli_commands.h"

namespace reversi::cli {

std::string PerftHelp() {
  return "perft DEPTH\n      the number of move sequences DEPTH plies deep from the start";
}

int RunPerft(const Arguments& args) {
  int depth = 0;
  if (args.size() != 1 || !ParseInt(args[0], 0, 60, depth)) {
    return UsageError("usage: perft DEPTH (a whole number 0..60)");
  }
  Board start;
  start.SetStartPosition();
  std::printf("%llu\n", static_cast<unsigned long long>(FastPerft(
                            start, depth, std::thread::hardware_concurrency() > 1 ? 2 : 1)));
  return 0;
}

}  // namespace reversi::cli
