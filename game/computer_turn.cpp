// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn of Game: a learned move or a search, the move, the repaint, and
// the computer moving again while the human has to pass.
#include <cassert>

#include "game/game.h"
#include "game/levels.h"

namespace reversi {

void Game::StartComputerTurn(int humanPassesSoFar) {
  computerBusy_ = true;
  pendingHumanPasses_ = humanPassesSoFar;
  host_.ScheduleComputerTurn();
}

void Game::RunComputerTurn() {
  bookSearchAmong_.clear();
  if (state_.useResultsBook) {
    if (const std::optional<int> chosen = BookMoveForComputer()) {
      PlayComputerMove(*chosen, MoveOrigin::kResultsBook);
      return;
    }
  }
  if (state_.useLearned) {
    const std::optional<int> learned =
        store_.LookupLearnedMove(state_.board, state_.ComputerColour());
    // A learned move whose line the results book knows to be lost is not played again.
    if (learned && IsAmongBookChoices(*learned)) {
      PlayComputerMove(*learned, MoveOrigin::kLearned);
      return;
    }
  }
  const SearchRequest request = MakeSearchRequest(state_, settings_);
  state_.rootDepth = request.rootDepth;
  host_.RequestSearch(request);
}

void Game::OnSearchResult(int square) {
  if (!IsSquareNumber(square)) {
    // The computer passes: the move goes back to the human and the chain ends.
    Pass();
    Repaint();
    EndComputerTurnChain();
    return;
  }
  // When every move of the book lost, the search's square is played only if untried.
  PlayComputerMove(IsAmongBookChoices(square) ? square : bookSearchAmong_.front(),
                   MoveOrigin::kSearch);
}

void Game::PlayComputerMove(int square, MoveOrigin origin) {
  assert(state_.board.IsLegalSquare(square));
  LogAndPlayMove(square, origin);
  Repaint();
  // The pass loop runs whether or not the repaint ended the game: after a wipe-out the
  // computer's next turn passes and ends the chain.
  if (state_.moveCount == kFullBoardMoves || state_.board.HasLegalMove()) {
    EndComputerTurnChain();
    return;
  }
  Pass();
  pendingHumanPasses_ += 1;
  RunComputerTurn();
}

void Game::EndComputerTurnChain() {
  state_.passCount += pendingHumanPasses_;
  pendingHumanPasses_ = 0;
  computerBusy_ = false;
}

}  // namespace reversi
