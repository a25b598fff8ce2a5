// SPDX-License-Identifier: GPL-3.0-or-later
// The results book against files it did not make: links, pipes, folders and hard links at
// its name and at its companions' names, journals left by another state of the book or by
// another file, a write-ahead log, damaged pages, a book held by another connection. Each
// opening returns at once with a message, nothing is written through a link, and the
// games already in the book stay whole.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "learning/book_files.h"
#include "learning/results_book.h"
#include "learning/results_book_keeper.h"
#include "tests/support/book_files_check.h"
#include "tests/support/book_games.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::BookGameCount;
using reversi::testing::BookIntegrity;
using reversi::testing::FinishesWithin;
using reversi::testing::RandomBookGame;
using reversi::testing::ReadBytes;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

constexpr auto kHangBound = std::chrono::seconds(20);

void RecordGames(const std::filesystem::path& file, std::uint32_t firstSeed, int games) {
  auto book = ResultsBook::Open(file, ResultsBook::Access::kWrite).book;
  ASSERT_TRUE(book);
  for (int i = 0; i < games; ++i)
    ASSERT_TRUE(book->RecordGame(RandomBookGame(firstSeed + static_cast<std::uint32_t>(i))));
}

// The journal of the book's next write as SQLite leaves it when the writer is killed after
// the book was written and before the journal was removed: a second name keeps it.
std::string JournalOfNextWrite(const std::filesystem::path& file) {
  const std::filesystem::path journal = JournalOf(file);
  const std::filesystem::path kept(file.string() + ".kept-journal");
  SqliteConnection db;
  EXPECT_EQ(db.Open(file, SQLITE_OPEN_READWRITE), SQLITE_OK);
  EXPECT_EQ(db.Execute("BEGIN IMMEDIATE;"
                       "INSERT INTO games(computer, result, moves) VALUES(1, 64, x'13');"
                       "UPDATE moves SET games = games + 1000;"),
            SQLITE_OK);
  EXPECT_EQ(::link(journal.c_str(), kept.c_str()), 0);
  EXPECT_EQ(db.Execute("COMMIT"), SQLITE_OK);
  db.Close();
  std::string bytes = ReadBytes(kept);
  std::filesystem::remove(kept);
  return bytes;
}

// Runs the opening in a child bounded in time, writing its notice beside the book; the
// exit status says whether it gave a book and recorded a game with it.
int OpenInChild(const std::filesystem::path& file, ResultsBook::Access access) {
  int status = -1;
  const bool finished = FinishesWithin(
      kHangBound,
      [&] {
        ResultsBook::Opening opening = ResultsBook::Open(file, access);
        WriteBytes(file.parent_path() / "notice", opening.notice);
        if (!opening.book) return 10;
        if (access == ResultsBook::Access::kRead) return 0;
        return opening.book->RecordGame(RandomBookGame(77)) ? 0 : 11;
      },
      &status);
  EXPECT_TRUE(finished) << "the opening hung";
  return status;
}

enum class Place { kBook, kJournal, kWal };

struct HostileFile {
  const char* name;
  Place place;
  // Puts the object at the path; `other` is a file of someone else's beside it.
  std::function<void(const std::filesystem::path& at, const std::filesystem::path& other)> make;
};

void MakeFifo(const std::filesystem::path& at, const std::filesystem::path&) {
  ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
}

void MakeFolder(const std::filesystem::path& at, const std::filesystem::path&) {
  std::filesystem::create_directory(at);
}

void MakeSymlink(const std::filesystem::path& at, const std::filesystem::path& other) {
  std::filesystem::create_symlink(other, at);
}

void MakeDanglingLink(const std::filesystem::path& at, const std::filesystem::path& other) {
  std::filesystem::create_symlink(other.string() + ".nowhere", at);
}

void MakeHardLink(const std::filesystem::path& at, const std::filesystem::path& other) {
  std::filesystem::create_hard_link(other, at);
}

// Another database's log: SQLite would apply its pages to any file it lies beside.
void PutForeignWal(const std::filesystem::path& dir, const std::filesystem::path& file) {
  const std::filesystem::path wal = dir / "wal.db";
  SqliteConnection db;
  ASSERT_EQ(db.Open(wal, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
  ASSERT_EQ(db.Execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                       "CREATE TABLE games(x); INSERT INTO games VALUES(1);"),
            SQLITE_OK);
  std::filesystem::copy_file(WalOf(wal), WalOf(file));
}

// Puts the case's object in its place beside the book of two games; `gamesBefore` becomes
// the games the book then holds.
void PlaceHostileObject(const HostileFile& c, const std::filesystem::path& dir,
                        const std::filesystem::path& file, const std::filesystem::path& other,
                        long long* gamesBefore) {
  *gamesBefore = 2;
  switch (c.place) {
    case Place::kBook:
      if (c.make) {
        std::filesystem::remove(file);
        c.make(file, other);
        *gamesBefore = 0;
      } else {
        std::filesystem::create_hard_link(file, other.string() + ".book");
        *gamesBefore = 0;
      }
      break;
    case Place::kJournal:
      c.make(JournalOf(file), other);
      break;
    case Place::kWal:
      if (c.make) {
        c.make(WalOf(file), other);
      } else {
        PutForeignWal(dir, file);
      }
      break;
  }
}

// Objects at the book's name and its companions'. The book holds two games; each is
// opened by a reader and then a writer.
TEST(BookHostileFilesTest, NothingWaitsOrWritesThroughAndTheGamesStay) {
  const HostileFile cases[] = {
      {"pipe at the book", Place::kBook, MakeFifo},
      {"folder at the book", Place::kBook, MakeFolder},
      {"hard link at the book", Place::kBook, nullptr},
      {"pipe at the journal", Place::kJournal, MakeFifo},
      {"folder at the journal", Place::kJournal, MakeFolder},
      {"link at the journal", Place::kJournal, MakeSymlink},
      {"dangling link at the journal", Place::kJournal, MakeDanglingLink},
      {"hard link at the journal", Place::kJournal, MakeHardLink},
      {"pipe at the write-ahead log", Place::kWal, MakeFifo},
      {"foreign write-ahead log", Place::kWal, nullptr},
  };
  for (const HostileFile& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path file = dir.path() / kResultsBookName;
    const std::filesystem::path other = dir.path() / "someone-else";
    WriteBytes(other, "someone else's file");
    RecordGames(file, 1, 2);
    const std::filesystem::path kept = dir.path() / "kept.db";
    std::filesystem::copy_file(file, kept);
    long long gamesBefore = 2;
    ASSERT_NO_FATAL_FAILURE(PlaceHostileObject(c, dir.path(), file, other, &gamesBefore));
    const std::string otherBefore = ReadBytes(other);

    // A reader refuses (or reads a hard-linked book) at once and changes nothing.
    const int read = OpenInChild(file, ResultsBook::Access::kRead);
    const bool hardLinkedBook = c.place == Place::kBook && !c.make;
    EXPECT_EQ(read, hardLinkedBook ? 0 : 10);
    if (!hardLinkedBook) {
      EXPECT_NE(ReadBytes(dir.path() / "notice"), "");
    }

    // The writer sets the object aside with a message and records into the book.
    EXPECT_EQ(OpenInChild(file, ResultsBook::Access::kWrite), 0);
    EXPECT_NE(ReadBytes(dir.path() / "notice").find("moved to"), std::string::npos)
        << ReadBytes(dir.path() / "notice");
    EXPECT_EQ(ReadBytes(other), otherBefore);
    EXPECT_FALSE(std::filesystem::exists(other.string() + ".nowhere"));
    EXPECT_EQ(BookIntegrity(file), "ok");
    EXPECT_EQ(BookGameCount(file), gamesBefore + 1);
    if (hardLinkedBook) {
      EXPECT_EQ(ReadBytes(other.string() + ".book"), ReadBytes(kept));
      EXPECT_EQ(BookGameCount(file.string() + ".set-aside-1"), 2);
    }
    struct stat status {};
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_nlink, 1u);
  }
}

struct JournalCase {
  const char* name;
  // Leaves a journal beside the book; returns the games the book must then hold.
  long long (*make)(const std::filesystem::path& file, const std::filesystem::path& dir);
  bool applied;
};

long long OwnJournalKilledAtCommit(const std::filesystem::path& file,
                                   const std::filesystem::path&) {
  RecordGames(file, 1, 3);
  const std::string journal = JournalOfNextWrite(file);
  WriteBytes(JournalOf(file), journal);
  return 3LL;
}

long long OlderCopyPutBack(const std::filesystem::path& file, const std::filesystem::path&) {
  RecordGames(file, 1, 2);
  const std::string older = ReadBytes(file);
  RecordGames(file, 3, 2);
  const std::string journal = JournalOfNextWrite(file);
  WriteBytes(file, older);
  WriteBytes(JournalOf(file), journal);
  return 2LL;
}

long long NewerCopyPutBack(const std::filesystem::path& file, const std::filesystem::path&) {
  RecordGames(file, 1, 2);
  const std::string journal = JournalOfNextWrite(file);
  RecordGames(file, 3, 3);
  WriteBytes(JournalOf(file), journal);
  return 6LL;
}

long long AnotherBooksJournal(const std::filesystem::path& file, const std::filesystem::path& dir) {
  const std::filesystem::path another = dir / "another.db";
  RecordGames(another, 11, 5);
  const std::string journal = JournalOfNextWrite(another);
  RecordGames(file, 1, 2);
  WriteBytes(JournalOf(file), journal);
  return 2LL;
}

long long AnotherProgramsJournal(const std::filesystem::path& file,
                                 const std::filesystem::path& dir) {
  const std::filesystem::path another = dir / "another.db";
  {
    SqliteConnection db;
    db.Open(another, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.Execute("CREATE TABLE games(x); INSERT INTO games VALUES(1);");
  }
  // Its journal, made as a kill at the commit leaves it.
  const std::filesystem::path kept = dir / "kept";
  SqliteConnection db;
  db.Open(another, SQLITE_OPEN_READWRITE);
  db.Execute("BEGIN IMMEDIATE; INSERT INTO games VALUES(2);");
  EXPECT_EQ(::link(JournalOf(another).c_str(), kept.c_str()), 0);
  db.Execute("COMMIT");
  RecordGames(file, 1, 2);
  std::filesystem::rename(kept, JournalOf(file));
  return 2LL;
}

long long GarbageJournal(const std::filesystem::path& file, const std::filesystem::path&) {
  RecordGames(file, 1, 2);
  WriteBytes(JournalOf(file), std::string(3000, 'j'));
  return 2LL;
}

// A journal is rolled back only into the book it was written for, as that book stood.
TEST(BookHostileFilesTest, OnlyTheBooksOwnJournalIsApplied) {
  const JournalCase cases[] = {
      {"the book's own, killed at its commit", OwnJournalKilledAtCommit, true},
      {"an older copy put back after a kill at the commit", OlderCopyPutBack, false},
      {"a newer copy put back after a kill at the commit", NewerCopyPutBack, false},
      {"another book's", AnotherBooksJournal, false},
      {"another program's", AnotherProgramsJournal, false},
      {"garbage", GarbageJournal, false},
  };
  for (const JournalCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path file = dir.path() / kResultsBookName;
    const long long games = c.make(file, dir.path());
    const std::string journal = ReadBytes(JournalOf(file));
    ASSERT_FALSE(journal.empty());
    const std::string bookBytes = ReadBytes(file);

    // A reader never applies a journal: it waits, then says the book is busy, or reads
    // the book as it is when the journal could not be the book's.
    const ResultsBook::Opening read = ResultsBook::Open(file, ResultsBook::Access::kRead, 100);
    if (c.applied) {
      EXPECT_FALSE(read.book);
      EXPECT_EQ(read.trouble, BookTrouble::kBusy);
      EXPECT_NE(read.notice.find("busy"), std::string::npos) << read.notice;
    }
    EXPECT_EQ(read.notice.find("not a book"), std::string::npos) << read.notice;
    EXPECT_EQ(ReadBytes(file), bookBytes);
    EXPECT_EQ(ReadBytes(JournalOf(file)), journal);

    ResultsBook::Opening opening = ResultsBook::Open(file, ResultsBook::Access::kWrite);
    ASSERT_TRUE(opening.book) << opening.notice;
    EXPECT_EQ(BookIntegrity(file), "ok");
    EXPECT_EQ(opening.book->Summary().games, games);
    if (c.applied) {
      EXPECT_EQ(opening.notice, "");
    } else {
      EXPECT_NE(opening.notice.find("not applied"), std::string::npos) << opening.notice;
      EXPECT_EQ(ReadBytes(JournalOf(file).string() + ".set-aside-1"), journal);
    }
    EXPECT_FALSE(std::filesystem::exists(JournalOf(file)));
    EXPECT_TRUE(opening.book->RecordGame(RandomBookGame(40)));
    EXPECT_EQ(BookGameCount(file), games + 1);
  }
}

// Damaged inner pages: the first pages read well, so only reading every page finds them.
TEST(BookHostileFilesTest, DamagedInnerPagesAreFoundReportedAndSetAside) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  RecordGames(file, 1, 12);
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 8u * 4096);
  std::fill(bytes.begin() + 5 * 4096 + 8, bytes.begin() + 6 * 4096, '\x7f');
  WriteBytes(file, bytes);

  auto reader = ResultsBook::Open(file, ResultsBook::Access::kRead).book;
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->CheckPages(), BookTrouble::kDamaged);
  reader.reset();

  ResultsBookKeeper keeper(file);
  keeper.Prepare(true);
  ASSERT_TRUE(keeper.writable());
  EXPECT_NE(keeper.TakeNotice().find("moved to"), std::string::npos);
  EXPECT_EQ(ReadBytes(file.string() + ".set-aside-1"), bytes);
  EXPECT_TRUE(keeper.book()->RecordGame(RandomBookGame(3)));
  EXPECT_EQ(BookGameCount(file), 1);
}

// Another program holding the book: busy, never damaged or foreign.
TEST(BookHostileFilesTest, ABookHeldByAnotherProgramIsBusyNotForeign) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  RecordGames(file, 1, 2);
  auto writer = ResultsBook::Open(file, ResultsBook::Access::kWrite).book;
  ASSERT_TRUE(writer);
  SqliteConnection holder;
  ASSERT_EQ(holder.Open(file, SQLITE_OPEN_READWRITE), SQLITE_OK);
  ASSERT_EQ(holder.Execute("BEGIN EXCLUSIVE"), SQLITE_OK);

  const ResultsBook::Opening read = ResultsBook::Open(file, ResultsBook::Access::kRead, 300);
  EXPECT_FALSE(read.book);
  EXPECT_EQ(read.trouble, BookTrouble::kBusy);
  EXPECT_NE(read.notice.find("busy"), std::string::npos) << read.notice;

  EXPECT_FALSE(writer->RecordGame(RandomBookGame(5)));
  EXPECT_EQ(writer->lastTrouble(), BookTrouble::kBusy);
  EXPECT_FALSE(writer->damaged());

  ASSERT_EQ(holder.Execute("COMMIT"), SQLITE_OK);
  EXPECT_TRUE(writer->RecordGame(RandomBookGame(5)));
  EXPECT_EQ(writer->lastTrouble(), BookTrouble::kNone);
  EXPECT_EQ(BookGameCount(file), 3);
}

// An immutable book (where the file system lets root make one) is read, and the player is
// told that nothing goes into it.
TEST(BookHostileFilesTest, AnUnwritableBookIsReadAndSaysSo) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  RecordGames(file, 1, 2);
  const std::string command = "chattr +i '" + file.string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0 && ::geteuid() == 0)
    GTEST_SKIP() << "this file system cannot make a file immutable";
  if (::geteuid() != 0) ::chmod(file.c_str(), 0444);
  ResultsBookKeeper keeper(file);
  keeper.Prepare(true);
  const std::string notice = keeper.TakeNotice();
  const std::string undo = "chattr -i '" + file.string() + "' 2>/dev/null";
  if (::geteuid() == 0) {
    EXPECT_EQ(std::system(undo.c_str()), 0);
  }
  EXPECT_NE(notice.find("read-only"), std::string::npos) << notice;
  EXPECT_EQ(keeper.trouble(), BookTrouble::kReadOnly);
  EXPECT_FALSE(keeper.writable());
  ASSERT_NE(keeper.book(), nullptr);
  EXPECT_EQ(keeper.book()->Summary().games, 2);
  EXPECT_EQ(BookGameCount(file), 2);
}

// A full disk: a small file system of its own, where the machine lets the test mount one.
TEST(BookHostileFilesTest, AFullDiskIsReportedAndTheGamesStay) {
  TempDir dir;
  const std::filesystem::path mountPoint = dir.path() / "small";
  std::filesystem::create_directory(mountPoint);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here (needs root and mount rights)";
  const std::filesystem::path file = mountPoint / kResultsBookName;
  int recorded = 0;
  BookTrouble trouble = BookTrouble::kNone;
  {
    auto book = ResultsBook::Open(file, ResultsBook::Access::kWrite).book;
    EXPECT_TRUE(book);
    // Something else fills the disk.
    WriteBytes(mountPoint / "filler", std::string(200 * 1024, 'f'));
    for (std::uint32_t seed = 1; book && seed < 200; ++seed) {
      if (!book->RecordGame(RandomBookGame(seed))) {
        trouble = book->lastTrouble();
        break;
      }
      ++recorded;
    }
  }
  const long long games = BookGameCount(file);
  const std::string integrity = BookIntegrity(file);
  ::umount2(mountPoint.c_str(), MNT_DETACH);
  EXPECT_EQ(trouble, BookTrouble::kDiskFull);
  EXPECT_EQ(games, recorded);
  EXPECT_EQ(integrity, "ok");
}

}  // namespace
}  // namespace reversi
