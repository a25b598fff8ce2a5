// SPDX-License-Identifier: GPL-3.0-or-later
// What one game of a match leaves behind: every ply in order, who made it and, for the
// computer's moves, where the move came from.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "game/game_events.h"

namespace reversi::cli {

struct Ply {
  int colour = 0;
  // The square number, or kNoMove for a pass.
  int square = kNoMove;
  // Where the game says the move came from; the opponent's moves reach the game as the
  // human's clicks, and a pass counts as its side's (a search's for the computer).
  MoveOrigin origin = MoveOrigin::kHuman;
  // The computer's search request was answered from the fixed opening, not searched.
  bool opening = false;
};

// One finished game, seen from the computer.
struct GameRecord {
  int computerColour = 0;
  std::vector<Ply> plies;
  int openingPlies = 0;
  int blackDiscs = 0;
  int whiteDiscs = 0;
  GameResult result = GameResult::kDraw;
  // The computer's moves (passes not counted) and how many of them were learned moves.
  int computerMoves = 0;
  int learnedMoves = 0;
  // With the results book on: its choices among the computer's moves.
  bool resultsBookOn = false;
  int bookMoves = 0;
  // With the results book on: whether the game went into it.
  bool bookRecorded = false;
  // Learned-move files in the headwork once the game had learned.
  int learnedFiles = 0;

  int DiscDifference() const;
};

}  // namespace reversi::cli
