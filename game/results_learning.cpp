// The results book in the game: the game as played is recorded when it ends, its values
// follow on the valuer's thread, and the computer asks the book first when it is on.
#include <algorithm>

#include "game/book_valuer.h"
#include "game/game.h"
#include "learning/book_choice.h"
#include "learning/book_key.h"

namespace reversi {

void Game::ToggleLearnResults() {
  state_.learnResults = state_.learnResults == 0 ? 1 : 0;
  if (state_.learnResults != 0) {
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

void Game::WaitForBookValues() {
  if (valuer_) valuer_->Wait();
}

std::optional<int> Game::BookMoveForComputer() {
  ResultsBook* book = store_.results().book();
  if (book == nullptr) return std::nullopt;
  const Board& board = state_.board;
  const BookChoice choice = ChooseByResult(board, book->EntriesAt(MakeBookKey(board, board.MoverColour()).bytes));
  bookSearchAmong_ = choice.searchAmong;
  return choice.square;
}

bool Game::IsAmongBookChoices(int square) const {
  return bookSearchAmong_.empty() ||
         std::find(bookSearchAmong_.begin(), bookSearchAmong_.end(), square) != bookSearchAmong_.end();
}

void Game::RecordFinishedGame() {
  if (state_.learnResults == 0 || !store_.holdsDirectory()) return;
  ResultsBookKeeper& results = store_.results();
  if (!results.writable()) return;
  const BookGame game{startBoard_, plies_, state_.ComputerColour()};
  if (!results.book()->RecordGame(game)) return;
  if (!valuer_) valuer_ = std::make_unique<BookValuer>(results.file());
  valuer_->Value(game, settings_);
}

}  // namespace reversi
