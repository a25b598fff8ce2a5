// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/results_book_keeper.h"

namespace reversi {

void ResultsBookKeeper::Prepare(bool holdsDirectory) {
  const ResultsBook::Access access =
      holdsDirectory ? ResultsBook::Access::kWrite : ResultsBook::Access::kRead;
  const bool damaged = book_ && book_->damaged();
  // A reader opens anew every game: the writer may have begun the file since.
  if (book_ && !damaged && access == ResultsBook::Access::kWrite && book_->access() == access)
    return;
  book_.reset();
  std::string notice;
  if (damaged && access == ResultsBook::Access::kWrite) {
    std::filesystem::path movedTo;
    if (ResultsBook::SetAside(file_, movedTo)) {
      notice = "The results book " + file_.string() + " was found damaged; it was moved to " +
               movedTo.string() + " and a new book begun.";
    }
  }
  ResultsBook::Opening opening = ResultsBook::Open(file_, access);
  book_ = std::move(opening.book);
  if (!opening.notice.empty()) notice = opening.notice;
  if (!notice.empty()) notice_ = notice;
}

}  // namespace reversi
