// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results_recorder.h"

#include "game/book_valuer.h"
#include "game/game.h"
#include "learning/book_key.h"

namespace reversi {

BookGame BookGameOf(const std::vector<PlayedMove>& moves, int computerColour) {
  BookGame game;
  game.computerColour = computerColour;
  if (moves.empty()) {
    game.start.SetStartPosition();
    return game;
  }
  game.start = moves.front().before;
  int mover = game.start.MoverColour();
  for (const PlayedMove& played : moves) {
    if (played.move.colour != mover) game.moves.push_back(kBookPass);
    game.moves.push_back(played.move.square);
    mover = -played.move.colour;
  }
  return game;
}

ResultsRecorder::ResultsRecorder(const Game& game, LearningStore& store)
    : game_(game), store_(store) {}

ResultsRecorder::~ResultsRecorder() = default;

void ResultsRecorder::OnGameOver(const GameOver&) {
  if (game_.state().learnResults == 0 || !store_.holdsDirectory()) return;
  ResultsBookKeeper& results = store_.results();
  if (!results.writable()) return;
  const BookGame game = BookGameOf(game_.moves(), game_.state().ComputerColour());
  if (!results.book()->RecordGame(game)) return;
  if (!valuer_) valuer_ = std::make_unique<BookValuer>(results.file());
  valuer_->Value(game, game_.settings());
}

void ResultsRecorder::WaitForValues() {
  if (valuer_) valuer_->Wait();
}

}  // namespace reversi
