// SPDX-License-Identifier: GPL-3.0-or-later
// An opponent that is another engine, spoken to in the common text protocol for board
// games (GTP): boardsize, clear_board, play, genmove, quit. Squares are written a1..h8
// (column letter, row number from the top), a pass as "pass".
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "tools/match_opponent.h"

namespace reversi::cli {

// Starts the engine (see ChildProcess for how the command line is split; its process group
// is kept in engineGroup while it runs) and sets the board size; an engine that does not
// answer a command within timeoutSeconds, answers it with an error or exits is a
// MatchError.
std::unique_ptr<MatchOpponent> MakeGtpOpponent(const std::string& commandLine, int timeoutSeconds,
                                               std::atomic<int>& engineGroup);

}  // namespace reversi::cli
