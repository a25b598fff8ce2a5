// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the game in progress and picking it up again later.
#include <cassert>

#include "game/game.h"

namespace reversi {

std::optional<SavedGame> Game::InterruptedGame() const {
  if (!state_.gameActive || moves_.empty()) return std::nullopt;
  return SavedGame{state_.humanIsWhite,   settings_, state_.useLearned, state_.writeLearned,
                   state_.useResultsBook, moves_};
}

bool Game::ResumeGame(const SavedGame& saved) {
  if (computerBusy_) return false;
  const std::optional<ResumedPosition> replayed = ReplaySavedGame(saved);
  if (!replayed) return false;

  state_.gameActive = true;
  state_.humanIsWhite = saved.humanIsWhite;
  state_.useLearned = saved.useLearned;
  state_.writeLearned = saved.writeLearned;
  settings_ = saved.search;
  if (state_.useResultsBook != saved.useResultsBook) ToggleResultsBook();
  // A new game's logs, then the records of every move: the logs the same game played
  // without a break would hold.
  ResetGame();
  state_.board = replayed->board;
  state_.moveCount = replayed->moveCount;
  state_.passCount = replayed->passCount;
  moves_ = replayed->moves;
  // Each human move's turn: its position, counters and place among the moves.
  for (const ResumedPosition::HumanTurn& turn : replayed->humanTurns) {
    humanTurns_.push_back(HumanTurn{moves_[turn.index].before, static_cast<int>(turn.index),
                                    turn.passCount, turn.index});
  }
  RewriteLogsToMoves();

  const int movesReplayed = static_cast<int>(moves_.size());
  Tell([](GameObserver& o) { o.OnNewGame(); });
  Tell([movesReplayed](GameObserver& o) { o.OnGameResumed(movesReplayed); });
  Repaint();
  if (state_.gameActive && !state_.HumanToMove()) {
    // The computer's moves were cut off: they go on, with the human passes already found.
    StartComputerTurn(replayed->pendingHumanPasses);
  }
  return true;
}

}  // namespace reversi
