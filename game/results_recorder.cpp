// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results_recorder.h"

#include "game/book_valuer.h"
#include "game/game.h"
#include "game/game_host.h"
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
    if (played.move.colour != mover) game.moves.push_back(kNoMove);
    game.moves.push_back(played.move.square);
    mover = -played.move.colour;
  }
  return game;
}

ResultsRecorder::ResultsRecorder(const Game& game, LearningStore& store, GameHost& host)
    : game_(game), store_(store), host_(host) {}

ResultsRecorder::~ResultsRecorder() = default;

void ResultsRecorder::OnGameOver(const GameOver&) {
  // A game beside another that holds the folder only reads, as designed; the window's
  // title and the match's header already say so.
  if (!game_.state().useResultsBook || !store_.holdsDirectory()) return;
  ResultsBookKeeper& results = store_.results();
  const BookGame game = BookGameOf(game_.moves(), game_.state().ComputerColour());
  if (game.moves.empty()) return;
  BookTrouble trouble = results.trouble();
  if (results.writable()) {
    trouble = results.book()->RecordGame(game) ? BookTrouble::kNone : results.book()->lastTrouble();
  } else if (trouble == BookTrouble::kNone) {
    trouble = results.book() != nullptr ? BookTrouble::kReadOnly : BookTrouble::kCannotWrite;
  }
  if (trouble != BookTrouble::kNone) {
    ++tally_.notRecorded;
    if (trouble != tally_.lastTrouble) {
      host_.ShowBookTrouble(trouble, "This game was not recorded in the results book " +
                                         results.file().string() + " (" +
                                         BookTroubleWords(trouble) + ").");
    }
    tally_.lastTrouble = trouble;
    tally_.lastReason = trouble;
    return;
  }
  ++tally_.recorded;
  tally_.lastTrouble = BookTrouble::kNone;
  if (!valuer_) valuer_ = std::make_unique<BookValuer>(results.file());
  valuer_->Value(game, game_.settings());
}

void ResultsRecorder::WaitForValues() {
  if (valuer_) valuer_->Wait();
}

}  // namespace reversi
