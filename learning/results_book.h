// SPDX-License-Identifier: GPL-3.0-or-later
// The results book: every finished game's positions with the moves played there, their
// results and values, in one SQLite file beside the designed files of the learning
// directory. One transaction per finished game, so a kill loses at most the game that was
// being written. Only the game that holds the directory writes; any other opens the file
// read-only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "learning/book_files.h"
#include "learning/book_key.h"
#include "learning/book_trouble.h"
#include "learning/sqlite_db.h"

namespace reversi {

inline constexpr char kResultsBookName[] = "results.db";

// A game as finally played: where it started and every move, passes as kNoMove.
struct BookGame {
  Board start;
  std::vector<int> moves;
  // The computer's colour, whose results the book's summary counts.
  int computerColour = kBlack;
};

// One move of a position as the book knows it, from the side of the player to move there.
struct BookEntry {
  // In the key's image (BookMoveOf).
  int move = 0;
  // Finished games through this move and how they ended; 0 games: never played, only
  // valued (by the solver or a search).
  int games = 0;
  int won = 0;
  int drawn = 0;
  int lost = 0;
  // The best and the worst final disc difference of those games.
  int best = 0;
  int worst = 0;
  // What the move is worth: a final disc difference, backed up through the book (the
  // best move at every position after it, the replies seen included), or an estimate.
  int value = 0;
  // Whether the value rests on finished games and exact solutions only.
  bool exact = false;
  // For a move played: the best untried move's value of the same player further along
  // the line (at its later turns, the other side's replies as seen); nothing when every
  // move of that player along the line has been tried or is an exact loss.
  std::optional<int> deviation;
};

// A value found after a game for a move of a position.
struct BookValue {
  std::string key;
  int move = 0;
  int value = 0;
  bool exact = false;
};

// What the book holds, for `reversi-cli book` and the window's dialog.
struct BookSummary {
  long long games = 0;
  long long positions = 0;
  long long entries = 0;
  // The computer's final disc difference of every game, in the order they were played.
  std::vector<int> results;
};

// The final disc difference of the game (black's discs minus white's) and the positions
// before every move; nothing when a move is not legal where it is played.
struct ReplayedGame {
  std::vector<Board> positions;
  int blackMinusWhite = 0;
};
std::optional<ReplayedGame> ReplayBookGame(const BookGame& game);

// Whether every legal move of the position (a pass when it has none) has an exact value
// among the entries of its key: only then is the position's value known, not estimated.
bool EveryMoveExact(const Board& board, const BookKey& key, const std::vector<BookEntry>& entries);

// The SQLite result code's trouble.
BookTrouble TroubleOfCode(int code);

class ResultsBook {
 public:
  // kUpdate: adds values to an existing book, from a second connection of the game that
  // writes it; never creates or sets aside a file.
  enum class Access { kWrite, kRead, kUpdate };

  // What opening the book found. `notice` says in one sentence what was done about a file
  // that was not a book of this game (set aside) or could not be opened.
  struct Opening {
    std::unique_ptr<ResultsBook> book;
    std::string notice;
    // Why there is no book, or why the one given cannot be written.
    BookTrouble trouble = BookTrouble::kNone;
  };
  // kWrite creates the file when it is missing and sets aside one that is damaged or
  // foreign, beginning a new book; kRead never changes a file and gives no book when
  // there is none yet. Links are never followed and nothing waits on a named pipe: a file
  // that is not a regular file of one link is set aside by kWrite, refused by the others.
  // A journal is applied only when it is the book's own (CheckJournal); kWrite sets any
  // other aside. A file that cannot be written gives kWrite a book that only reads.
  static Opening Open(const std::filesystem::path& file, Access access);
  // The same for a reader that waits up to waitMs for a writer to finish (the default is
  // short, for a game asking at its start).
  static Opening Open(const std::filesystem::path& file, Access access, int waitMs);
  ~ResultsBook();
  ResultsBook(const ResultsBook&) = delete;
  ResultsBook& operator=(const ResultsBook&) = delete;

  Access access() const { return access_; }
  // Set when an operation found the file damaged; the owner sets it aside at its next
  // opening (Open with kWrite).
  bool damaged() const { return damaged_; }

  // Adds the finished game in one transaction and backs up the values along its line.
  bool RecordGame(const BookGame& game);
  // Why the last write failed.
  BookTrouble lastTrouble() const { return lastTrouble_; }
  // Reads every page of the book: kNone, kDamaged or kBusy.
  BookTrouble CheckPages();
  // Stores values found after the game and backs up the game's line again.
  bool StoreValues(const std::vector<BookValue>& values, const BookGame& game);
  // Every move the book knows at the position, played or valued.
  std::vector<BookEntry> EntriesAt(const std::string& key);
  BookSummary Summary();
  // The same, nothing when the book could not be read to the end.
  std::optional<BookSummary> FullSummary();

  // Moves the file (and its journal) aside under the first free name "<file>.set-aside-N";
  // true when the name is free afterwards.
  static bool SetAside(const std::filesystem::path& file, std::filesystem::path& movedTo);

 private:
  ResultsBook(std::unique_ptr<SqliteConnection> db, Access access);
  // Runs the work between BEGIN IMMEDIATE and COMMIT; rolls back when it fails.
  template <typename Work>
  bool InTransaction(Work work);
  bool AddGameRows(const BookGame& game, const ReplayedGame& replayed);
  bool AddValueRows(const std::vector<BookValue>& values);
  bool BackUpLine(const BookGame& game, const ReplayedGame& replayed);
  // Notes a code that says the file is damaged; returns the code.
  int Check(int code);

  std::unique_ptr<SqliteConnection> db_;
  Access access_;
  bool damaged_ = false;
  BookTrouble lastTrouble_ = BookTrouble::kNone;
  // The lookups of a position, asked at every computer move and every ply of a backup.
  SqliteStatement playedQuery_;
  SqliteStatement valuedQuery_;
};

}  // namespace reversi
