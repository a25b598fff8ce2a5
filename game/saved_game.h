// SPDX-License-Identifier: GPL-3.0-or-later
// An interrupted game as it is kept between runs: the human's colour, the settings that
// decide the computer's play and the moves of both sides. Played through again by the
// rules, it gives back the game exactly where it stopped, passes and counters included.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "game/game_state.h"
#include "game/played_move.h"

namespace reversi {

struct SavedGame {
  bool humanIsWhite = false;
  SearchSettings search;
  bool useLearned = true;
  bool writeLearned = true;
  bool useResultsBook = false;
  // Both sides' moves in order; passes are left out, the rules put them back.
  std::vector<PlayedMove> moves;
};

// The file's text: a first line naming the format, then one "key value" line each.
std::string SavedGameText(const SavedGame& saved);
// The saved game of a text that SavedGameText wrote, or nothing for any other text (a cut,
// damaged or foreign file). The moves are checked by ReplaySavedGame, not here.
std::optional<SavedGame> ParseSavedGame(std::string_view text);

// The game replayed from the start position: every move legal for the side to move, a
// pass only where that side has no legal square.
struct ResumedPosition {
  Board board;
  int moveCount = 0;
  // Human passes counted by the game: those before the last human move, or all of them
  // when the human is to move.
  int passCount = 0;
  // Human passes since the human's last move while the computer is still to move: the
  // computer's turn was cut off in the middle of its moves, and counts them when it ends.
  int pendingHumanPasses = 0;
  std::vector<PlayedMove> moves;
  // For each human move: its index in `moves` and the passCount the game had before it.
  struct HumanTurn {
    std::size_t index = 0;
    int passCount = 0;
  };
  std::vector<HumanTurn> humanTurns;
};

// Nothing when a move is illegal, the game is over before its last move or at the end
// (a full board, a colour gone, neither side able to move), or a recorded origin does not
// match the side that moved.
std::optional<ResumedPosition> ReplaySavedGame(const SavedGame& saved);

}  // namespace reversi
