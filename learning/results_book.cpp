// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/results_book.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/result_tally.h"

namespace reversi {
namespace {

// "QvBk": a file with another application id is not a book of this game.
constexpr long long kApplicationId = 0x5176426B;
constexpr long long kSchemaVersion = 1;
// Open gives a writer this wait and a reader the shorter one, in milliseconds.
constexpr int kWriterWaitMs = 5000;
constexpr int kReaderWaitMs = 200;

// The stamps and all three tables are made in one BEGIN IMMEDIATE batch, so they appear together
// or not at all; on failure FinishWritable issues ROLLBACK. The moves and alternatives tables are
// both keyed by (position, move), and only moves.deviation may be NULL.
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
// This ties the hexadecimal id to the decimal one written in the schema text, so the file that
// kSchema stamps passes Inspect's comparison.
static_assert(kApplicationId == 1366704747);

// lstat does not follow a symbolic link, so a dangling link still counts as present and its name
// is never reused.
bool Exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

enum class Contents { kBook, kEmpty, kForeign, kUnreadable };

struct Inspection {
  Contents contents = Contents::kUnreadable;
  // The code that stopped the inspection, when it was stopped.
  int code = SQLITE_OK;
};

// What the opened file holds: this game's book, nothing yet, or something else.
Inspection Inspect(SqliteConnection& db) {
  long long applicationId = 0;
  long long version = 0;
  long long objects = 0;
  int code = db.QueryInt("PRAGMA application_id", applicationId);
  // A damaged-database code makes the file kForeign, which a writer sets aside. Any other failure
  // is kUnreadable and keeps its code for TroubleOfCode.
  if (code != SQLITE_OK)
    return {IsDamagedDatabaseCode(code) ? Contents::kForeign : Contents::kUnreadable, code};
  // The assignments inside the condition keep whichever query's code failed.
  if ((code = db.QueryInt("PRAGMA user_version", version)) != SQLITE_OK ||
      (code = db.QueryInt("SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK)
    return {IsDamagedDatabaseCode(code) ? Contents::kForeign : Contents::kUnreadable, code};
  if (applicationId == 0 && version == 0 && objects == 0) return {Contents::kEmpty};
  // Wrong stamps make the file foreign even when tables with the right names exist.
  if (applicationId != kApplicationId || version != kSchemaVersion) return {Contents::kForeign};
  long long tables = 0;
  code = db.QueryInt(
      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
      "('games', 'moves', 'alternatives')",
      tables);
  if (code != SQLITE_OK)
    return {IsDamagedDatabaseCode(code) ? Contents::kForeign : Contents::kUnreadable, code};
  // Only the three table names are checked, not their columns.
  return {tables == 3 ? Contents::kBook : Contents::kForeign};
}

// A reader's inspection, tried again while a writer holds the file or an unfinished write
// waits for its rollback, up to the wait.
Inspection InspectWaiting(SqliteConnection& db, int waitMs) {
  constexpr auto kStep = std::chrono::milliseconds(20);
  // Each retry needs one more 20 ms step to end before the deadline. With a 200 ms wait there are
  // therefore at most nine retries after the first try.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  Inspection inspection = Inspect(db);
  while (inspection.contents == Contents::kUnreadable &&
         TroubleOfCode(inspection.code) == BookTrouble::kBusy &&
         std::chrono::steady_clock::now() + kStep < deadline) {
    std::this_thread::sleep_for(kStep);
    inspection = Inspect(db);
  }
  return inspection;
}

// Every page of the file read once: kNone, kDamaged, or kBusy while a writer holds it.
BookTrouble CheckPagesOf(SqliteConnection& db) {
  // quick_check(1) reports at most one problem row, and its single row reads "ok" when every page
  // is sound.
  SqliteStatement check(db.get(), "PRAGMA quick_check(1)");
  if (!check.valid()) return TroubleOfCode(sqlite3_errcode(db.get()));
  const int code = check.Step();
  if (code != SQLITE_ROW) return TroubleOfCode(code);
  const std::string verdict = check.Blob(0);
  check.Reset();
  return verdict == "ok" ? BookTrouble::kNone : BookTrouble::kDamaged;
}

std::string Quoted(const std::filesystem::path& path) {
  return path.string();
}

// The files beside the book that SQLite would open by name, made safe before it does: a
// write-ahead log (never the book's) and a journal that is not the book's own are moved
// aside by the writer and refuse the book to any other. Returns false when the book
// must not be opened; the notice says why.
bool PrepareCompanions(const std::filesystem::path& file, bool writer, std::string& notice,
                       BookTrouble& trouble) {
  // A reader refuses the book while a write-ahead log is present. A writer moves the log aside and
  // carries on, and its notice then precedes any journal notice.
  const std::filesystem::path wal = WalOf(file);
  if (Exists(wal)) {
    if (!writer) {
      notice = "The results book " + Quoted(file) + " cannot be read now: " + Quoted(wal) +
               " lies beside it and is set aside when a game that holds the folder opens it.";
      trouble = BookTrouble::kBusy;
      return false;
    }
    const std::filesystem::path moved = MoveAside(wal);
    if (moved.empty()) {
      notice = "A write-ahead log " + Quoted(wal) +
               " lies beside the results book and cannot be moved; nothing is recorded.";
      trouble = BookTrouble::kNotRegular;
      return false;
    }
    notice = "A write-ahead log that the results book never writes was found at " + Quoted(wal) +
             "; it was moved to " + Quoted(moved) + " and not applied.";
  }
  const std::filesystem::path journal = JournalOf(file);
  const JournalVerdict verdict = CheckJournal(file, kApplicationId);
  // A journal judged kOwn or kHarmless is left where it is for both readers and writers. A writer
  // moves aside every other verdict.
  if (verdict == JournalVerdict::kOwn || verdict == JournalVerdict::kHarmless) return true;
  if (!writer) {
    if (verdict == JournalVerdict::kForeign) return true;  // A reader never applies one.
    notice = "The results book " + Quoted(file) + " cannot be read: its journal " +
             Quoted(journal) + " is " + DescribeBookFile(journal) + ".";
    trouble = BookTrouble::kNotRegular;
    return false;
  }
  const std::filesystem::path moved = MoveAside(journal);
  if (moved.empty()) {
    notice = "The journal " + Quoted(journal) +
             " is not the results book's own and cannot be moved aside; nothing is recorded.";
    trouble = BookTrouble::kNotRegular;
    return false;
  }
  // The write-ahead-log notice may already be there, so the journal notice is joined with a space.
  if (!notice.empty()) notice += ' ';
  notice += verdict == JournalVerdict::kForeign
                ? "The journal " + Quoted(journal) +
                      " was not written for the results book as it stands (a copy put back, "
                      "or another file's); it was moved to " +
                      Quoted(moved) + " and not applied. The book keeps its own games."
                : "The journal " + Quoted(journal) + " was " + DescribeBookFile(moved) +
                      "; it was moved to " + Quoted(moved) + ".";
  return true;
}

// The best move its player has not tried yet at the position or, through the moves
// played, at one of that player's later turns: an untried move that is not an exact loss.
std::optional<int> BestDeviation(const std::vector<BookEntry>& entries) {
  // A played entry (games > 0) offers the deviation stored with it from further along its line. An
  // unplayed entry offers its own value unless that value is an exact loss: value −4 with exact
  // set is skipped, and −4 without it counts. The result is the largest offer, or nothing.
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

}  // namespace

const char* BookTroubleWords(BookTrouble trouble) {
  switch (trouble) {
    case BookTrouble::kNone:
      return "no trouble";
    case BookTrouble::kBusy:
      return "busy: held by another program";
    case BookTrouble::kDamaged:
      return "damaged";
    case BookTrouble::kNotRegular:
      return "not a regular file";
    case BookTrouble::kReadOnly:
      return "read-only";
    case BookTrouble::kDiskFull:
      return "the disk is full";
    case BookTrouble::kCannotWrite:
      return "cannot be written";
  }
  // Reached only for a value outside the listed enumerators.
  return "cannot be written";
}

BookTrouble TroubleOfCode(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return BookTrouble::kNone;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return BookTrouble::kBusy;
    case SQLITE_READONLY:
      // A reader that finds an unfinished write cannot roll it back: the writer will.
      return code == SQLITE_READONLY_ROLLBACK ? BookTrouble::kBusy : BookTrouble::kReadOnly;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return BookTrouble::kReadOnly;
    case SQLITE_FULL:
      return BookTrouble::kDiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return BookTrouble::kDamaged;
    default:
      return BookTrouble::kCannotWrite;
  }
}

std::optional<ReplayedGame> ReplayBookGame(const BookGame& game) {
  // positions[i] is the board before move i, so positions has exactly one board per move. A pass
  // is accepted only when the mover has no legal square, and any other illegal move rejects the
  // whole game.
  ReplayedGame replayed;
  Board board = game.start;
  for (const int move : game.moves) {
    replayed.positions.push_back(board);
    if (move == kNoMove) {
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
  // When there is no legal square, the pass is the one move that must be covered. The position
  // counts as fully known only if each move has an exact entry.
  std::vector<int> legal = board.LegalSquares();
  if (legal.empty()) legal.push_back(kNoMove);
  return std::all_of(legal.begin(), legal.end(), [&](int square) {
    const int move = BookMoveOf(key, square);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const BookEntry& entry) { return entry.move == move && entry.exact; });
  });
}

ResultsBook::Opening ResultsBook::Open(const std::filesystem::path& file, Access access) {
  return Open(file, access, access == Access::kRead ? kReaderWaitMs : kWriterWaitMs);
}

namespace {

// A connection ready to become the book, and the access it has; no connection where no
// book is given.
struct ReadyBook {
  std::unique_ptr<SqliteConnection> db;
  // A reader's access stays kRead; the writing path may lower kWrite to kRead when the file is
  // read-only.
  ResultsBook::Access access = ResultsBook::Access::kRead;
};

void AddNotice(std::string& notice, const std::string& more) {
  // Notices gathered along one opening are joined with single spaces.
  if (!more.empty()) notice += (notice.empty() ? "" : " ") + more;
}

// kRead and kUpdate: an existing book, never changed. A hard link is read like the file:
// reading never changes the other name.
ReadyBook OpenExisting(const std::filesystem::path& file, ResultsBook::Access access, int waitMs,
                       std::string& notice, BookTrouble& trouble) {
  auto db = std::make_unique<SqliteConnection>();
  const BookFileKind kind = InspectBookFile(file);
  // A missing book returns no connection and no notice, and trouble is left as it came in.
  if (kind == BookFileKind::kMissing) return {};
  if (kind != BookFileKind::kRegular && kind != BookFileKind::kHardLinked) {
    notice = "The results book " + Quoted(file) + " is " + DescribeBookFile(file) +
             ", not a book; it is left as it is.";
    trouble = BookTrouble::kNotRegular;
    return {};
  }
  if (!PrepareCompanions(file, false, notice, trouble)) return {};
  const int flags =
      access == ResultsBook::Access::kRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  Inspection inspection;
  if (db->Open(file, flags) == SQLITE_OK) {
    // While inspecting, SQLite's own busy wait is capped at the reader's wait, and InspectWaiting
    // retries up to waitMs. The full waitMs is set only once the file is known to be a book.
    sqlite3_busy_timeout(db->get(), std::min(waitMs, kReaderWaitMs));
    inspection = InspectWaiting(*db, waitMs);
  }
  // For a reader, an empty file and a foreign one are both reported as damaged, and neither is
  // touched.
  if (inspection.contents != Contents::kBook) {
    trouble = inspection.contents == Contents::kUnreadable ? TroubleOfCode(inspection.code)
                                                           : BookTrouble::kDamaged;
    notice = trouble == BookTrouble::kBusy
                 ? "The results book " + Quoted(file) +
                       " is busy: another program is writing it, or an unfinished write waits "
                       "for the game that holds the folder; try again."
             : trouble == BookTrouble::kDamaged
                 ? "The results book " + Quoted(file) +
                       " cannot be read as a book of this game; it is left as it is."
                 : "The results book " + Quoted(file) + " cannot be read (" +
                       BookTroubleWords(trouble) + "); it is left as it is.";
    return {};
  }
  sqlite3_busy_timeout(db->get(), waitMs);
  return {std::move(db), access};
}

// kWrite, first: a link, a hard link or anything but a regular file is renamed aside (the
// rename moves the name itself: a link's target and a hard link's other name keep what
// they hold); a file that cannot be opened is refused. False when no book can be begun.
bool ClearTheBooksName(const std::filesystem::path& file, std::string& notice,
                       BookTrouble& trouble) {
  const BookFileKind kind = InspectBookFile(file);
  // Missing and regular files go straight on to the companion checks. A renamed file's notice
  // comes before any companion notice.
  if (kind == BookFileKind::kNotRegular || kind == BookFileKind::kHardLinked) {
    const std::string what = DescribeBookFile(file);
    const std::filesystem::path moved = MoveAside(file);
    if (moved.empty()) {
      notice = "The results book " + Quoted(file) + " is " + what +
               " and cannot be moved aside; nothing is recorded.";
      trouble = BookTrouble::kNotRegular;
      return false;
    }
    notice = "The results book " + Quoted(file) + " was " + what + "; it was moved to " +
             Quoted(moved) + " and a new book begun.";
  } else if (kind == BookFileKind::kUnreadable) {
    notice = "The results book " + Quoted(file) +
             " cannot be opened (no permission?); nothing is recorded.";
    trouble = BookTrouble::kReadOnly;
    return false;
  }
  std::string companions;
  const bool safe = PrepareCompanions(file, true, companions, trouble);
  AddNotice(notice, companions);
  return safe;
}

// kWrite: a damaged or foreign file set aside and a new one opened in its place.
bool BeginAfresh(const std::filesystem::path& file, SqliteConnection& db, Inspection& inspection,
                 std::string& notice, BookTrouble& trouble) {
  // The connection is closed before the file is renamed, so that it does not keep using the file
  // that was moved aside.
  db.Close();
  std::filesystem::path movedTo;
  if (!ResultsBook::SetAside(file, movedTo)) {
    AddNotice(notice, "The results book " + Quoted(file) +
                          " is not a book of this game and cannot be moved aside; nothing is "
                          "recorded.");
    trouble = BookTrouble::kDamaged;
    return false;
  }
  AddNotice(notice, "The results book " + Quoted(file) +
                        " was damaged or not a book of this game; it was moved to " +
                        Quoted(movedTo) + " and a new book begun.");
  if (db.Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
    trouble = BookTrouble::kCannotWrite;
    return false;
  }
  sqlite3_busy_timeout(db.get(), kWriterWaitMs);
  // A freshly created file should inspect as kEmpty, which FinishWritable then fills with the
  // schema. This inspection does not wait and retry.
  inspection = Inspect(db);
  return true;
}

// kWrite: the file opened, created when missing, and what it holds. A book whose inner
// pages are damaged reads its first pages well: every page is read once, here, when the
// game that writes it opens it.
bool OpenWritable(const std::filesystem::path& file, SqliteConnection& db, Inspection& inspection,
                  std::string& notice, BookTrouble& trouble) {
  // A failed open counts as kForeign, so the writer sets the file aside and tries once more with a
  // new one.
  const int code = db.Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (code == SQLITE_OK) sqlite3_busy_timeout(db.get(), kWriterWaitMs);
  inspection = code == SQLITE_OK ? Inspect(db) : Inspection{Contents::kForeign};
  if (inspection.contents == Contents::kBook) {
    // Only a file that already reads as a book gets the full page check. Damaged pages send it to
    // BeginAfresh, and a busy check is reported as kBusy with nothing changed.
    const BookTrouble pages = CheckPagesOf(db);
    if (pages == BookTrouble::kDamaged) inspection.contents = Contents::kForeign;
    if (pages == BookTrouble::kBusy) inspection = {Contents::kUnreadable, SQLITE_BUSY};
  }
  if (inspection.contents == Contents::kUnreadable) {
    trouble = TroubleOfCode(inspection.code);
    AddNotice(notice, "The results book " + Quoted(file) + " cannot be opened (" +
                          BookTroubleWords(trouble) + "); nothing is recorded.");
    return false;
  }
  if (inspection.contents == Contents::kForeign)
    return BeginAfresh(file, db, inspection, notice, trouble);
  return true;
}

// kWrite, last: a new book's schema. SQLite opens a file it may not write read-only: the
// book is still read, and the player is told that nothing will go into it.
ReadyBook FinishWritable(const std::filesystem::path& file, std::unique_ptr<SqliteConnection> db,
                         const Inspection& inspection, std::string& notice, BookTrouble& trouble) {
  // After BeginAfresh the new file may still be neither empty nor a book, and then no book is
  // given.
  if (inspection.contents != Contents::kEmpty && inspection.contents != Contents::kBook) {
    trouble = TroubleOfCode(inspection.code);
    return {};
  }
  // sqlite3_db_readonly returns 1 only for a read-only "main" database, and −1 (no such database)
  // does not count as read-only.
  const bool readOnly = sqlite3_db_readonly(db->get(), "main") == 1;
  int code = SQLITE_OK;
  if (inspection.contents == Contents::kEmpty && !readOnly &&
      (code = db->Execute(kSchema)) != SQLITE_OK) {
    // The schema batch opened its own transaction, so the rollback removes anything it made before
    // failing.
    db->Execute("ROLLBACK");
    trouble = TroubleOfCode(code);
    AddNotice(notice, "A results book cannot be begun at " + Quoted(file) + " (" +
                          BookTroubleWords(trouble) + "); nothing is recorded.");
    return {};
  }
  if (readOnly) {
    trouble = BookTrouble::kReadOnly;
    AddNotice(notice,
              "The results book " + Quoted(file) + " is read-only; games are not recorded.");
    // An empty read-only file has no tables to read, so no book is given; a read-only book is
    // still offered for reading.
    if (inspection.contents == Contents::kEmpty) return {};
    return {std::move(db), ResultsBook::Access::kRead};
  }
  return {std::move(db), ResultsBook::Access::kWrite};
}

ReadyBook OpenForWriting(const std::filesystem::path& file, std::string& notice,
                         BookTrouble& trouble) {
  // The order matters: the name is cleared first, then the file is opened and inspected, and the
  // schema is written last.
  auto db = std::make_unique<SqliteConnection>();
  if (!ClearTheBooksName(file, notice, trouble)) return {};
  Inspection inspection;
  if (!OpenWritable(file, *db, inspection, notice, trouble)) return {};
  return FinishWritable(file, std::move(db), inspection, notice, trouble);
}

}  // namespace

ResultsBook::Opening ResultsBook::Open(const std::filesystem::path& file, Access access,
                                       int waitMs) {
  Opening opening;
  ReadyBook ready = access == Access::kWrite
                        ? OpenForWriting(file, opening.notice, opening.trouble)
                        : OpenExisting(file, access, waitMs, opening.notice, opening.trouble);
  // A notice may be set even when a book is returned, for example after files were moved aside.
  if (ready.db) opening.book.reset(new ResultsBook(std::move(ready.db), ready.access));
  return opening;
}

bool ResultsBook::SetAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
  // Suffixes .set-aside-1 to .set-aside-999 are tried in turn. A suffix is skipped when either
  // that name or its journal's name is taken.
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path aside(file.string() + ".set-aside-" + std::to_string(n));
    if (Exists(aside) || Exists(JournalOf(aside))) continue;
    // rename moves a link itself, never what it points to. A journal goes with its file:
    // left behind it would be rolled back into the new book.
    if (::rename(file.c_str(), aside.c_str()) != 0 && Exists(file)) return false;
    // If the journal cannot follow its file, it is unlinked, so it can never be rolled into the
    // book begun under the old name.
    if (Exists(JournalOf(file)) && ::rename(JournalOf(file).c_str(), JournalOf(aside).c_str()) != 0)
      ::unlink(JournalOf(file).c_str());
    movedTo = aside;
    // Success means the book's name is now free for a new file.
    return !Exists(file);
  }
  return false;
}

// The two lookup statements are prepared once per connection, and EntriesAt rebinds them for each
// key.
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

// Damage is sticky: once damaged_ is set, InTransaction refuses every later write. The code is
// returned unchanged for the caller to compare.
int ResultsBook::Check(int code) {
  if (IsDamagedDatabaseCode(code)) damaged_ = true;
  const BookTrouble trouble = TroubleOfCode(code);
  if (trouble != BookTrouble::kNone) lastTrouble_ = trouble;
  return code;
}

BookTrouble ResultsBook::CheckPages() {
  const BookTrouble trouble = CheckPagesOf(*db_);
  if (trouble == BookTrouble::kDamaged) damaged_ = true;
  return trouble;
}

template <typename Work>
bool ResultsBook::InTransaction(Work work) {
  // lastTrouble_ is cleared, so afterwards it describes only this attempt.
  lastTrouble_ = BookTrouble::kNone;
  if (access_ == Access::kRead || damaged_) {
    lastTrouble_ = damaged_ ? BookTrouble::kDamaged : BookTrouble::kReadOnly;
    return false;
  }
  // BEGIN IMMEDIATE takes the write lock before any work runs, and the connection's busy timeout
  // decides how long it waits for that lock.
  if (Check(db_->Execute("BEGIN IMMEDIATE")) != SQLITE_OK) return false;
  if (work() && Check(db_->Execute("COMMIT")) == SQLITE_OK) return true;
  db_->Execute("ROLLBACK");
  // Work can fail without a failing SQLite code, and this still gives the caller a reason.
  if (lastTrouble_ == BookTrouble::kNone) lastTrouble_ = BookTrouble::kCannotWrite;
  return false;
}

bool ResultsBook::RecordGame(const BookGame& game) {
  // A game that does not replay, or has no moves, is refused before any transaction starts. Its
  // rows and the backed-up values are then written together or not at all.
  const std::optional<ReplayedGame> replayed = ReplayBookGame(game);
  if (!replayed || game.moves.empty()) return false;
  return InTransaction([&] { return AddGameRows(game, *replayed) && BackUpLine(game, *replayed); });
}

bool ResultsBook::AddGameRows(const BookGame& game, const ReplayedGame& replayed) {
  std::string moves;
  for (const int move : game.moves)
    moves += static_cast<char>(StoredBookMove(move));
  // The disc difference is signed by the computer's colour value, as each mover's result is below.
  const int computerResult = game.computerColour * replayed.blackMinusWhite;
  SqliteStatement addGame(db_->get(),
                          "INSERT INTO games(computer, result, moves) VALUES(?1, ?2, ?3)");
  addGame.Bind(1, game.computerColour).Bind(2, computerResult).BindBlob(3, moves);
  if (Check(addGame.Step()) != SQLITE_DONE) return false;

  // The first time a move is played, its row gets games = 1 and best = worst = value = this
  // result, with exact set. Later games add to the tallies and widen best and worst: best 4, worst
  // −2 and a new result 6 give best 6 and worst −2. Value, exact and deviation are left for
  // BackUpLine.
  SqliteStatement addMove(
      db_->get(),
      "INSERT INTO moves(position, move, games, won, drawn, lost, best, worst, value, exact)"
      " VALUES(?1, ?2, 1, ?3, ?4, ?5, ?6, ?6, ?6, 1)"
      " ON CONFLICT(position, move) DO UPDATE SET games = games + 1, won = won + excluded.won,"
      " drawn = drawn + excluded.drawn, lost = lost + excluded.lost,"
      " best = max(best, excluded.best), worst = min(worst, excluded.worst)");
  // Every move, including each pass, adds one row per game.
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const Board& position = replayed.positions[i];
    const int mover = position.MoverColour();
    const BookKey key = MakeBookKey(position, mover);
    const int result = mover * replayed.blackMinusWhite;
    // This game's share of the entry's won, drawn and lost columns.
    ResultTally outcome;
    outcome.Add(result);
    addMove.BindBlob(1, key.bytes).Bind(2, StoredBookMove(BookMoveOf(key, game.moves[i])));
    addMove.Bind(3, outcome.won).Bind(4, outcome.drawn).Bind(5, outcome.lost).Bind(6, result);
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
  // A later value for the same position and move replaces the earlier one.
  SqliteStatement addValue(db_->get(),
                           "INSERT OR REPLACE INTO alternatives(position, move, value, exact)"
                           " VALUES(?1, ?2, ?3, ?4)");
  for (const BookValue& value : values) {
    addValue.BindBlob(1, value.key).Bind(2, StoredBookMove(value.move));
    addValue.Bind(3, value.value).Bind(4, value.exact);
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
  // The last move is worth the final disc difference from its mover's side, and the value is exact
  // because the game is over.
  int value = replayed.positions[last].MoverColour() * replayed.blackMinusWhite;
  bool exact = true;
  for (int i = last; i >= 0; --i) {
    const Board& position = replayed.positions[i];
    const BookKey key = MakeBookKey(position, position.MoverColour());
    setValue.BindBlob(1, key.bytes).Bind(2, StoredBookMove(BookMoveOf(key, game.moves[i])));
    setValue.Bind(3, value).Bind(4, exact);
    // Entry i + 2 is the same player's next turn, since each move or pass changes the mover.
    // Walking backwards guarantees it is already computed.
    if (i + 2 <= last && deviations[i + 2].has_value()) {
      setValue.Bind(5, deviations[i + 2].value_or(0));
    } else {
      setValue.BindNull(5);
    }
    if (Check(setValue.Step()) != SQLITE_DONE) return false;
    // The row just updated must be among the entries, so an empty list can only mean that the read
    // failed.
    const std::vector<BookEntry> entries = EntriesAt(key.bytes);
    if (entries.empty()) return false;
    // The entry for the move played carries the deviation stored from i + 2, so BestDeviation
    // passes deviations found further along the line back towards the start.
    deviations[i] = BestDeviation(entries);
    const auto best =
        std::max_element(entries.begin(), entries.end(),
                         [](const BookEntry& a, const BookEntry& b) { return a.value < b.value; });
    // The previous mover gets the negation of this position's best value: entries worth 3, −1 and
    // 5 give the move before it −5.
    value = -best->value;
    exact = best->exact && EveryMoveExact(position, key, entries);
  }
  return true;
}

// Played rows come first, in move order, then alternatives for moves never played. The result is
// empty both when nothing is stored and on any read error.
std::vector<BookEntry> ResultsBook::EntriesAt(const std::string& key) {
  std::vector<BookEntry> entries;
  SqliteStatement& played = playedQuery_;
  played.BindBlob(1, key);
  int code = SQLITE_OK;
  while ((code = played.Step()) == SQLITE_ROW) {
    BookEntry entry;
    entry.move = BookMoveOfStored(static_cast<int>(played.Int(0)));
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
    const int move = BookMoveOfStored(static_cast<int>(valued.Int(0)));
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
  return FullSummary().value_or(BookSummary());
}

std::optional<BookSummary> ResultsBook::FullSummary() {
  // All counts are read even after one fails, so that Check records every trouble. Any failure
  // gives no summary.
  BookSummary summary;
  lastTrouble_ = BookTrouble::kNone;
  bool read = Check(db_->QueryInt("SELECT count(*) FROM games", summary.games)) == SQLITE_OK;
  read = Check(db_->QueryInt("SELECT count(DISTINCT position) FROM moves", summary.positions)) ==
             SQLITE_OK &&
         read;
  read = Check(db_->QueryInt("SELECT count(*) FROM moves", summary.entries)) == SQLITE_OK && read;
  // Results are listed in game order, by id.
  SqliteStatement results(db_->get(), "SELECT result FROM games ORDER BY id");
  int code = SQLITE_OK;
  while ((code = results.Step()) == SQLITE_ROW)
    summary.results.push_back(static_cast<int>(results.Int(0)));
  if (Check(code) != SQLITE_DONE || !read) return std::nullopt;
  return summary;
}

}  // namespace reversi
