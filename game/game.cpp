// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <algorithm>

#include "game/game_result.h"
#include "game/levels.h"
#include "game/results_recorder.h"

namespace reversi {
namespace {

constexpr int kMostHumanPasses = 8;

}  // namespace

Game::Game(GameHost& host, LearningStore& store)
    : host_(host), store_(store), recorder_(std::make_unique<ResultsRecorder>(*this, store, host)) {
  // First of the observers: the game is in the book before anyone else hears it ended.
  AddObserver(*recorder_);
  ResetGame();
}

Game::~Game() = default;

void Game::ResetGame() {
  state_.board.SetStartPosition();
  state_.moveCount = 0;
  state_.passCount = 0;
  moves_.clear();
  humanTurns_.clear();
  takenBack_.clear();
  store_.PrepareForNewGame();
  if (state_.useResultsBook) OpenResultsBook();
}

void Game::AddObserver(GameObserver& observer) {
  observers_.push_back(&observer);
}

void Game::RemoveObserver(GameObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void Game::NewGameAsBlack() {
  state_.gameActive = true;
  state_.humanIsWhite = false;
  ResetGame();
  Tell([](GameObserver& o) { o.OnNewGame(); });
  Repaint();
}

void Game::NewGameAsWhite() {
  state_.gameActive = true;
  state_.humanIsWhite = true;
  ResetGame();
  Tell([](GameObserver& o) { o.OnNewGame(); });
  Repaint();
  StartComputerTurn();
}

void Game::OnSquareClicked(int square) {
  if (!state_.gameActive) return;
  if (computerBusy_) return;
  if (!IsSquareNumber(square) || !state_.board.IsLegalSquare(square)) return;
  humanTurns_.push_back(HumanTurn{state_.board, state_.moveCount, state_.passCount, moves_.size()});
  // Another line of play: what was taken back can no longer be played again.
  takenBack_.clear();
  LogAndPlayMove(square, MoveOrigin::kHuman);
  Repaint();
  if (state_.gameActive) StartComputerTurn();
}

// The order every real move follows: the logs see the position before the move, and the
// observers hear of it before the frame that shows it.
void Game::LogAndPlayMove(int square, MoveOrigin origin) {
  const PlayedMove played{state_.board, MovePlayed{state_.board.MoverColour(), square, origin}};
  store_.WriteGameLogs(state_.board, square % 8, square / 8);
  state_.board.Play(square);
  state_.moveCount += 1;
  moves_.push_back(played);
  Tell([&played](GameObserver& o) { o.OnMovePlayed(played.move); });
}

void Game::Pass() {
  const int colour = state_.board.MoverColour();
  state_.board.ToggleSideToMove();
  if (state_.gameActive) Tell([colour](GameObserver& o) { o.OnPass(colour); });
}

void Game::Repaint() {
  host_.Repaint();
  if (state_.gameActive) CheckGameEnd();
}

void Game::CheckGameEnd() {
  const Board& board = state_.board;
  const bool over = state_.moveCount == kFullBoardMoves || state_.passCount > kMostHumanPasses ||
                    board.CountDiscs(kWhite) == 0 || board.CountDiscs(kBlack) == 0 ||
                    // Neither side can move with squares still empty: no click could ever
                    // be legal again, so the game ends here too.
                    (!board.HasLegalMoveFor(kBlack) && !board.HasLegalMoveFor(kWhite));
  if (!over) return;

  const int human = board.CountDiscs(state_.HumanColour());
  state_.gameActive = false;
  const GameResult result = DecideResult(human, state_.moveCount);
  const GameOver ended{result, board.CountDiscs(kBlack), board.CountDiscs(kWhite)};
  Tell([&ended](GameObserver& o) { o.OnGameOver(ended); });
  host_.ShowResult(ResultText(result));
  if (state_.writeLearned) {
    store_.LearnFromLog(LearningColour(result, state_.humanIsWhite), state_.moveCount);
  }
}

void Game::SetLevel(int level) {
  const LevelSettings chosen = SettingsForLevel(level);
  settings_ = chosen.search;
  if (chosen.writeLearned) state_.writeLearned = *chosen.writeLearned;
}

void Game::ToggleUseLearned() {
  state_.useLearned = !state_.useLearned;
}

void Game::ToggleWriteLearned() {
  state_.writeLearned = !state_.writeLearned;
}

void Game::ToggleShowLegalMoves() {
  state_.showLegalMoves = !state_.showLegalMoves;
  Repaint();
}

void Game::ToggleShowLearnedMove() {
  state_.showLearnedMove = !state_.showLearnedMove;
  Repaint();
}

std::optional<int> Game::LearnedMoveForHuman() const {
  return store_.LookupLearnedMove(state_.board, state_.HumanColour());
}

}  // namespace reversi
