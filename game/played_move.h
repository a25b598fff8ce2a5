// SPDX-License-Identifier: GPL-3.0-or-later
// One move of the game as the game keeps it: what the observers were told, and the
// position it was played in (what the logs record and a take-back returns to).
#pragma once

#include "core/board.h"
#include "game/game_events.h"

namespace reversi {

struct PlayedMove {
  // The position before the move, the mover to move.
  Board before;
  MovePlayed move;
};

}  // namespace reversi
