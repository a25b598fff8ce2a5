// SPDX-License-Identifier: GPL-3.0-or-later
// The results book in the game: its switch, and the computer asking it first when it is on.
#include <algorithm>

#include "game/game.h"
#include "game/results_recorder.h"
#include "learning/book_choice.h"
#include "learning/book_key.h"

namespace reversi {

void Game::ToggleResultsBook() {
  state_.useResultsBook = !state_.useResultsBook;
  if (state_.useResultsBook) {
    OpenResultsBook();
  } else {
    store_.results().Close();
  }
}

void Game::OpenResultsBook() {
  ResultsBookKeeper& results = store_.results();
  results.Prepare(store_.holdsDirectory());
  const std::string notice = results.TakeNotice();
  if (!notice.empty()) host_.ShowNotice(notice);
}

const BookRecordTally& Game::bookRecords() const {
  return recorder_->tally();
}

void Game::WaitForBookValues() {
  recorder_->WaitForValues();
}

std::optional<int> Game::BookMoveForComputer() {
  ResultsBook* book = store_.results().book();
  if (book == nullptr) return std::nullopt;
  const Board& board = state_.board;
  const BookChoice choice =
      ChooseByResult(board, book->EntriesAt(MakeBookKey(board, board.MoverColour()).bytes));
  bookSearchAmong_ = choice.searchAmong;
  return choice.square;
}

bool Game::IsAmongBookChoices(int square) const {
  return bookSearchAmong_.empty() || std::find(bookSearchAmong_.begin(), bookSearchAmong_.end(),
                                               square) != bookSearchAmong_.end();
}

}  // namespace reversi
