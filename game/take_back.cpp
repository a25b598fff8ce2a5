// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the human's last move (待った) and playing it again (redo): the game returns
// to the human's turn before or after it, and the logs to the moves of the game as it
// then stands.
#include <cstddef>
#include <utility>
#include <vector>

#include "game/game.h"

namespace reversi {

bool Game::CanTakeBack() const {
  return state_.gameActive && !computerBusy_ && !humanTurns_.empty();
}

void Game::TakeBack() {
  if (!CanTakeBack()) return;
  const HumanTurn turn = humanTurns_.back();
  humanTurns_.pop_back();
  TakenBack taken{turn,
                  std::vector<PlayedMove>(moves_.begin() + static_cast<std::ptrdiff_t>(turn.moves),
                                          moves_.end()),
                  state_.board, state_.moveCount, state_.passCount};
  const int movesTakenBack = static_cast<int>(taken.moves.size());
  takenBack_.push_back(std::move(taken));
  moves_.resize(turn.moves);
  state_.board = turn.board;
  state_.moveCount = turn.moveCount;
  state_.passCount = turn.passCount;
  RewriteLogsToMoves();

  Tell([movesTakenBack](GameObserver& o) { o.OnTakeBack(movesTakenBack); });
  Repaint();
}

bool Game::CanRedo() const {
  return state_.gameActive && !computerBusy_ && !takenBack_.empty();
}

void Game::Redo() {
  if (!CanRedo()) return;
  TakenBack taken = std::move(takenBack_.back());
  takenBack_.pop_back();
  const int movesRedone = static_cast<int>(taken.moves.size());
  humanTurns_.push_back(taken.turn);
  moves_.insert(moves_.end(), taken.moves.begin(), taken.moves.end());
  state_.board = taken.board;
  state_.moveCount = taken.moveCount;
  state_.passCount = taken.passCount;
  RewriteLogsToMoves();

  Tell([movesRedone](GameObserver& o) { o.OnRedo(movesRedone); });
  Repaint();
}

void Game::RewriteLogsToMoves() {
  std::vector<LoggedMove> logged;
  logged.reserve(moves_.size());
  for (const PlayedMove& played : moves_)
    logged.push_back(LoggedMove{played.before, played.move.square});
  store_.RewriteGameLogs(logged);
}

}  // namespace reversi
