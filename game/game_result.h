// SPDX-License-Identifier: GPL-3.0-or-later
// How a finished game is decided, announced and learned from.
#pragma once

#include "core/types.h"

namespace reversi {

// The human's discs against half of the discs on the board (moveCount + 4 of them).
GameResult DecideResult(int humanDiscs, int moveCount);

// "You Win!", "You Lose!" or "Draw Game!".
const char* ResultText(GameResult result);

// The colour whose log is learned: the winner's, and black's after a draw.
int LearningColour(GameResult result, bool humanIsWhite);

}  // namespace reversi
