// SPDX-License-Identifier: GPL-3.0-or-later
// What the computer's search needs to know: a copy of the position and the settings
// that the evaluation and the depth accounting read.
#pragma once

#include "core/board.h"

namespace reversi {

struct SearchRequest {
  // The position with the computer to move; the search works on this copy only.
  Board board;
  // Moves made in the game at the root; fixed for the whole search.
  int moveCount = 0;
  // 1 when the computer plays black.
  int humanIsWhite = 0;
  int endgameThreshold = 48;
  // Plies to search from the root.
  int rootDepth = 5;
  // Search with the learned evaluation instead (the fields above then describe the
  // designed search it falls back to when the learned weights cannot be read).
  bool learnedEvaluation = false;
};

}  // namespace reversi
