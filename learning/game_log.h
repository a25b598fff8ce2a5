// SPDX-License-Identifier: GPL-3.0-or-later
// The game-record logs: every move, just before it is applied, as four records (one per
// symmetry of the board that keeps the start position) in each of two logs. "w_log" sees
// every move as a move of white, "b_log" as a move of black; a move of the other colour is
// written with the colours of all discs exchanged.
#pragma once

#include <string>

#include "core/board.h"

namespace reversi {

inline constexpr char kWhiteLogName[] = "w_log";
inline constexpr char kBlackLogName[] = "b_log";

// The log that records every move as a move of the colour: white's for -1, black's for
// anything else.
const char* LogFileName(int logColour);

// The four records that the log of logColour receives for the move at (x, y) by the side
// to move: per record 64 square digits of the board variant, the log's colour digit, a
// line break, the move's square in that variant and a line break. In the mover's log the
// digits are as in the position key; in the other log black and white are exchanged.
std::string GameLogRecords(const Board& board, int x, int y, int logColour);

}  // namespace reversi
