// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the human's last move (待った): the game returns to the human's turn before
// it, and the logs to the moves of the game as it then stands.
#include <vector>

#include "game/game.h"

namespace reversi {

bool Game::CanTakeBack() const {
  return state_.gameActive != 0 && !computerBusy_ && !humanTurns_.empty();
}

void Game::TakeBack() {
  if (!CanTakeBack()) return;
  const HumanTurn turn = humanTurns_.back();
  humanTurns_.pop_back();
  const int movesTakenBack = static_cast<int>(moves_.size() - turn.moves);
  moves_.resize(turn.moves);
  state_.board = turn.board;
  state_.moveCount = turn.moveCount;
  state_.passCount = turn.passCount;

  std::vector<LoggedMove> logged;
  logged.reserve(moves_.size());
  for (const PlayedMove& played : moves_)
    logged.push_back(LoggedMove{played.before, played.move.square});
  store_.RewriteGameLogs(logged);

  Tell([movesTakenBack](GameObserver& o) { o.OnTakeBack(movesTakenBack); });
  Repaint();
}

}  // namespace reversi
