// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/results_book.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace reversi {
namespace {

// "QvBk": a file with another application id is not a book of this game.
constexpr long long kApplicationId = 0x5176426B;
constexpr long long kSchemaVersion = 1;
constexpr int kWriterWaitMs = 5000;
constexpr int kReaderWaitMs = 200;

constexpr char kSchema[] =
    "BEGIN IMMEDIATE;"
    "PRAGMA application_id = 1366704747;"
    "PRAGMA user_version = 1;"
    "CREATE TABLE games(id INTEGER PRIMARY KEY, computer INTEGER NOT NULL,"
    " result INTEGER NOT NULL, moves BLOB NOT NULL);"
    "CREATE TABLE moves(position BLOB NOT NULL, move INTEGER NOT NULL, games INTEGER NOT NULL,"
    " won INTEGER NOT NULL, drawn INTEGER NOT NULL, lost INTEGER NOT NULL,"
    " best INTEGER NOT NULL, worst INTEGER NOT NULL, value INTEGER NOT NULL,"
    " exact INTEGER NOT NULL, deviation INTEGER, PRIMARY KEY(position, move)) WITHOUT ROWID;"
    "CREATE TABLE alternatives(position BLOB NOT NULL, move INTEGER NOT NULL,"
    " value INTEGER NOT NULL, exact INTEGER NOT NULL, PRIMARY KEY(position, move)) WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1366704747);

std::filesystem::path JournalOf(const std::filesystem::path& file) {
  return std::filesystem::path(file.string() + "-journal");
}

// SQLite opens the journal beside the file by name: a link put there is removed (never
// what it points to), so that a write never goes through it. A real journal stays: it
// holds what a killed game's transaction must roll back.
void RemoveLinkedJournal(const std::filesystem::path& file) {
  struct stat info {};
  const std::filesystem::path journal = JournalOf(file);
  if (::lstat(journal.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) ::unlink(journal.c_str());
}

bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

enum class Contents { kBook, kEmpty, kForeign, kUnreadable };

// What the opened file holds: this game's book, nothing yet, or something else.
Contents Inspect(SqliteConnection& db) {
  long long applicationId = 0;
  long long version = 0;
  long long objects = 0;
  const int code = db.QueryInt("PRAGMA application_id", applicationId);
  if (code != SQLITE_OK)
    return IsDamagedDatabaseCode(code) ? Contents::kForeign : Contents::kUnreadable;
  if (db.QueryInt("PRAGMA user_version", version) != SQLITE_OK ||
      db.QueryInt("SELECT count(*) FROM sqlite_master", objects) != SQLITE_OK)
    return Contents::kForeign;
  if (applicationId == 0 && version == 0 && objects == 0) return Contents::kEmpty;
  if (applicationId != kApplicationId || version != kSchemaVersion) return Contents::kForeign;
  long long tables = 0;
  if (db.QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                  "('games', 'moves', 'alternatives')",
                  tables) != SQLITE_OK ||
      tables != 3)
    return Contents::kForeign;
  return Contents::kBook;
}

// The best move its player has not tried yet at the position or, through the moves
// played, at one of that player's later turns: an untried move that is not an exact loss.
std::optional<int> BestDeviation(const std::vector<BookEntry>& entries) {
  std::optional<int> best;
  for (const BookEntry& entry : entries) {
    std::optional<int> deviation = entry.deviation;
    if (entry.games == 0) {
      deviation.reset();
      if (!entry.exact || entry.value >= 0) deviation = entry.value;
    }
    if (deviation && (!best || *deviation > *best)) best = deviation;
  }
  return best;
}

int WinDrawLoss(int discDifference) {
  return discDifference > 0 ? 0 : discDifference == 0 ? 1 : 2;
}

}  // namespace

std::optional<ReplayedGame> ReplayBookGame(const BookGame& game) {
  ReplayedGame replayed;
  Board board = game.start;
  for (const int move : game.moves) {
    replayed.positions.push_back(board);
    if (move == kBookPass) {
      if (board.HasLegalMove()) return std::nullopt;
      board.ToggleSideToMove();
    } else {
      if (!IsSquareNumber(move) || !board.IsLegalSquare(move)) return std::nullopt;
      board.Play(move);
    }
  }
  replayed.blackMinusWhite = board.CountDiscs(kBlack) - board.CountDiscs(kWhite);
  return replayed;
}

bool EveryMoveExact(const Board& board, const BookKey& key, const std::vector<BookEntry>& entries) {
  std::vector<int> legal = board.LegalSquares();
  if (legal.empty()) legal.push_back(kBookPass);
  return std::all_of(legal.begin(), legal.end(), [&](int square) {
    const int move = BookMoveOf(key, square);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const BookEntry& entry) { return entry.move == move && entry.exact; });
  });
}

ResultsBook::Opening ResultsBook::Open(const std::filesystem::path& file, Access access) {
  Opening opening;
  auto db = std::make_unique<SqliteConnection>();
  if (access != Access::kWrite) {
    if (!Exists(file)) return opening;
    const int flags = access == Access::kRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (db->Open(file, flags) != SQLITE_OK || Inspect(*db) != Contents::kBook) {
      opening.notice = "The results book " + file.string() +
                       " cannot be read as a book of this game; it is left as it is.";
      return opening;
    }
    sqlite3_busy_timeout(db->get(), access == Access::kRead ? kReaderWaitMs : kWriterWaitMs);
    opening.book.reset(new ResultsBook(std::move(db), access));
    return opening;
  }

  RemoveLinkedJournal(file);
  const int code = db->Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Contents contents = code == SQLITE_OK ? Inspect(*db) : Contents::kForeign;
  if (contents == Contents::kUnreadable) return opening;
  if (contents == Contents::kForeign) {
    db->Close();
    std::filesystem::path movedTo;
    if (!SetAside(file, movedTo)) {
      opening.notice =
          "The results book " + file.string() +
          " is not a book of this game and cannot be moved aside; nothing is recorded.";
      return opening;
    }
    opening.notice = "The results book " + file.string() +
                     " was damaged or not a book of this game; it was moved to " +
                     movedTo.string() + " and a new book begun.";
    if (db->Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) return opening;
    contents = Inspect(*db);
  }
  sqlite3_busy_timeout(db->get(), kWriterWaitMs);
  if (contents == Contents::kEmpty && db->Execute(kSchema) != SQLITE_OK) {
    db->Execute("ROLLBACK");
    return opening;
  }
  if (contents != Contents::kEmpty && contents != Contents::kBook) return opening;
  opening.book.reset(new ResultsBook(std::move(db), access));
  return opening;
}

bool ResultsBook::SetAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path aside(file.string() + ".set-aside-" + std::to_string(n));
    if (Exists(aside) || Exists(JournalOf(aside))) continue;
    // rename moves a link itself, never what it points to. A journal goes with its file:
    // left behind it would be rolled back into the new book.
    if (::rename(file.c_str(), aside.c_str()) != 0 && Exists(file)) return false;
    if (Exists(JournalOf(file)) && ::rename(JournalOf(file).c_str(), JournalOf(aside).c_str()) != 0)
      ::unlink(JournalOf(file).c_str());
    movedTo = aside;
    return !Exists(file);
  }
  return false;
}

ResultsBook::ResultsBook(std::unique_ptr<SqliteConnection> db, Access access)
    : db_(std::move(db)),
      access_(access),
      playedQuery_(db_->get(),
                   "SELECT move, games, won, drawn, lost, best, worst, value, exact, deviation"
                   " FROM moves WHERE position = ?1 ORDER BY move"),
      valuedQuery_(
          db_->get(),
          "SELECT move, value, exact FROM alternatives WHERE position = ?1 ORDER BY move") {}

ResultsBook::~ResultsBook() = default;

int ResultsBook::Check(int code) {
  if (IsDamagedDatabaseCode(code)) damaged_ = true;
  return code;
}

template <typename Work>
bool ResultsBook::InTransaction(Work work) {
  if (access_ == Access::kRead || damaged_) return false;
  if (Check(db_->Execute("BEGIN IMMEDIATE")) != SQLITE_OK) return false;
  if (work() && Check(db_->Execute("COMMIT")) == SQLITE_OK) return true;
  db_->Execute("ROLLBACK");
  return false;
}

bool ResultsBook::RecordGame(const BookGame& game) {
  const std::optional<ReplayedGame> replayed = ReplayBookGame(game);
  if (!replayed || game.moves.empty()) return false;
  return InTransaction([&] { return AddGameRows(game, *replayed) && BackUpLine(game, *replayed); });
}

bool ResultsBook::AddGameRows(const BookGame& game, const ReplayedGame& replayed) {
  std::string moves;
  for (const int move : game.moves)
    moves += static_cast<char>(move);
  const int computerResult = game.computerColour * replayed.blackMinusWhite;
  SqliteStatement addGame(db_->get(),
                          "INSERT INTO games(computer, result, moves) VALUES(?1, ?2, ?3)");
  addGame.Bind(1, game.computerColour).Bind(2, computerResult).BindBlob(3, moves);
  if (Check(addGame.Step()) != SQLITE_DONE) return false;

  SqliteStatement addMove(
      db_->get(),
      "INSERT INTO moves(position, move, games, won, drawn, lost, best, worst, value, exact)"
      " VALUES(?1, ?2, 1, ?3, ?4, ?5, ?6, ?6, ?6, 1)"
      " ON CONFLICT(position, move) DO UPDATE SET games = games + 1, won = won + excluded.won,"
      " drawn = drawn + excluded.drawn, lost = lost + excluded.lost,"
      " best = max(best, excluded.best), worst = min(worst, excluded.worst)");
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const Board& position = replayed.positions[i];
    const int mover = position.MoverColour();
    const BookKey key = MakeBookKey(position, mover);
    const int result = mover * replayed.blackMinusWhite;
    const int outcome = WinDrawLoss(result);
    addMove.BindBlob(1, key.bytes).Bind(2, BookMoveOf(key, game.moves[i]));
    addMove.Bind(3, outcome == 0).Bind(4, outcome == 1).Bind(5, outcome == 2).Bind(6, result);
    if (Check(addMove.Step()) != SQLITE_DONE) return false;
  }
  return true;
}

bool ResultsBook::StoreValues(const std::vector<BookValue>& values, const BookGame& game) {
  const std::optional<ReplayedGame> replayed = ReplayBookGame(game);
  if (!replayed || game.moves.empty()) return false;
  return InTransaction([&] { return AddValueRows(values) && BackUpLine(game, *replayed); });
}

bool ResultsBook::AddValueRows(const std::vector<BookValue>& values) {
  SqliteStatement addValue(db_->get(),
                           "INSERT OR REPLACE INTO alternatives(position, move, value, exact)"
                           " VALUES(?1, ?2, ?3, ?4)");
  for (const BookValue& value : values) {
    addValue.BindBlob(1, value.key).Bind(2, value.move).Bind(3, value.value).Bind(4, value.exact);
    if (Check(addValue.Step()) != SQLITE_DONE) return false;
  }
  return true;
}

// From the end of the game back to its start: the move played is worth what the position
// after it is worth to the other side, and a position is worth its best move known there.
// Its deviation is the best untried move of its player at that player's next turn along
// the line, or further on.
bool ResultsBook::BackUpLine(const BookGame& game, const ReplayedGame& replayed) {
  SqliteStatement setValue(db_->get(),
                           "UPDATE moves SET value = ?3, exact = ?4, deviation = ?5"
                           " WHERE position = ?1 AND move = ?2");
  const int last = static_cast<int>(game.moves.size()) - 1;
  std::vector<std::optional<int>> deviations(game.moves.size());
  int value = replayed.positions[last].MoverColour() * replayed.blackMinusWhite;
  bool exact = true;
  for (int i = last; i >= 0; --i) {
    const Board& position = replayed.positions[i];
    const BookKey key = MakeBookKey(position, position.MoverColour());
    setValue.BindBlob(1, key.bytes).Bind(2, BookMoveOf(key, game.moves[i]));
    setValue.Bind(3, value).Bind(4, exact);
    if (i + 2 <= last && deviations[i + 2].has_value()) {
      setValue.Bind(5, deviations[i + 2].value_or(0));
    } else {
      setValue.BindNull(5);
    }
    if (Check(setValue.Step()) != SQLITE_DONE) return false;
    const std::vector<BookEntry> entries = EntriesAt(key.bytes);
    if (entries.empty()) return false;
    deviations[i] = BestDeviation(entries);
    const auto best =
        std::max_element(entries.begin(), entries.end(),
                         [](const BookEntry& a, const BookEntry& b) { return a.value < b.value; });
    value = -best->value;
    exact = best->exact && EveryMoveExact(position, key, entries);
  }
  return true;
}

std::vector<BookEntry> ResultsBook::EntriesAt(const std::string& key) {
  std::vector<BookEntry> entries;
  SqliteStatement& played = playedQuery_;
  played.BindBlob(1, key);
  int code = SQLITE_OK;
  while ((code = played.Step()) == SQLITE_ROW) {
    BookEntry entry;
    entry.move = static_cast<int>(played.Int(0));
    entry.games = static_cast<int>(played.Int(1));
    entry.won = static_cast<int>(played.Int(2));
    entry.drawn = static_cast<int>(played.Int(3));
    entry.lost = static_cast<int>(played.Int(4));
    entry.best = static_cast<int>(played.Int(5));
    entry.worst = static_cast<int>(played.Int(6));
    entry.value = static_cast<int>(played.Int(7));
    entry.exact = played.Int(8) != 0;
    if (!played.IsNull(9)) entry.deviation = static_cast<int>(played.Int(9));
    entries.push_back(entry);
  }
  if (Check(code) != SQLITE_DONE) return {};
  SqliteStatement& valued = valuedQuery_;
  valued.BindBlob(1, key);
  while ((code = valued.Step()) == SQLITE_ROW) {
    const int move = static_cast<int>(valued.Int(0));
    // A move that has been played is valued by its games.
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const BookEntry& e) { return e.move == move; }))
      continue;
    BookEntry entry;
    entry.move = move;
    entry.value = static_cast<int>(valued.Int(1));
    entry.exact = valued.Int(2) != 0;
    entries.push_back(entry);
  }
  if (Check(code) != SQLITE_DONE) return {};
  return entries;
}

BookSummary ResultsBook::Summary() {
  BookSummary summary;
  Check(db_->QueryInt("SELECT count(*) FROM games", summary.games));
  Check(db_->QueryInt("SELECT count(DISTINCT position) FROM moves", summary.positions));
  Check(db_->QueryInt("SELECT count(*) FROM moves", summary.entries));
  SqliteStatement results(db_->get(), "SELECT result FROM games ORDER BY id");
  int code = SQLITE_OK;
  while ((code = results.Step()) == SQLITE_ROW)
    summary.results.push_back(static_cast<int>(results.Int(0)));
  Check(code);
  return summary;
}

}  // namespace reversi
