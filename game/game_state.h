// SPDX-License-Identifier: GPL-3.0-or-later
// The game state record: the position and everything that one game between the human
// and the computer keeps.
#pragma once

#include "core/board.h"

namespace reversi {

struct GameState {
  Board board;
  // Discs placed in this game by both sides; the board is full at 60.
  int moveCount = 0;
  // Depth at which the last search started.
  int rootDepth = 0;
  bool humanIsWhite = false;
  bool gameActive = false;
  // Consult learned moves before searching.
  bool useLearned = true;
  // Turn the finished game into learned moves.
  bool writeLearned = true;
  bool showLegalMoves = true;
  // Times the human had to pass after a computer move.
  int passCount = 0;
  // The star on the learned move for the human (the menu's "best move" switch).
  bool showLearnedMove = true;
  // The results book: record every finished game in it and choose moves by their results.
  bool useResultsBook = false;

  int HumanColour() const { return humanIsWhite ? kWhite : kBlack; }
  int ComputerColour() const { return -HumanColour(); }
  // Outside the computer's turn the side to move is the human's.
  bool HumanToMove() const { return board.whiteToMove == humanIsWhite; }
};

// The level parameters, set by the level commands; start-up values 5 and 48.
struct SearchSettings {
  int searchDepth = 5;
  int endgameThreshold = 48;
  // The top level: the learned evaluation's search in place of the designed one.
  bool learnedEvaluation = false;
};

}  // namespace reversi
