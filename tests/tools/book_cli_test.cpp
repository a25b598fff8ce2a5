// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli against a results book in trouble: `match` records what it can and counts
// what it cannot, `book` says why it cannot show a book with a non-zero exit, a reading
// game never waits on a pipe, and `book` beside a writing match never calls the book
// foreign. Every run is bounded by `timeout`, so a hang is a failure, not a stuck test.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "learning/book_files.h"
#include "learning/headwork_lock.h"
#include "learning/results_book.h"
#include "tests/support/book_files_check.h"
#include "tests/support/cli_run.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::BookGameCount;
using reversi::testing::BookIntegrity;
using reversi::testing::CliRun;
using reversi::testing::ReadBytes;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

// The status `timeout` gives a command it had to stop.
constexpr int kTimedOut = 124;

// Output and errors go through the files <tag>-out and <tag>-err of the directory.
CliRun RunBounded(const std::filesystem::path& directory, const std::string& arguments,
                  const std::string& tag = "cli") {
  const std::string command = "cd '" + directory.string() + "' && timeout -s KILL 60 '" +
                              REVERSI_CLI_PATH "' " + arguments + " > " + tag + "-out 2> " + tag +
                              "-err";
  const int status = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : kTimedOut;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL) run.status = kTimedOut;
  run.out = ReadBytes(directory / (tag + "-out"));
  run.err = ReadBytes(directory / (tag + "-err"));
  return run;
}

constexpr char kMatch[] = "match --no-progress --learn-results --level 1 --games 2 --headwork hw";

struct BookTroubleCase {
  const char* name;
  std::function<bool(const std::filesystem::path& book)> make;
  // Words of `match`'s summary and of `book`'s message.
  const char* matchSays;
  const char* bookSays;
  int recorded;
  // The games in the book afterwards.
  long long games;
};

// Overwrites the inside of the fifth page; false when the book is too small to have it.
bool DamageInnerPages(const std::filesystem::path& book) {
  std::string bytes = ReadBytes(book);
  if (bytes.size() < 6 * 4096) return false;
  std::fill(bytes.begin() + 4 * 4096 + 8, bytes.begin() + 5 * 4096, '\x33');
  WriteBytes(book, bytes);
  return true;
}

// False where the file system or the user cannot make a file immutable.
bool MakeImmutable(const std::filesystem::path& book) {
  const std::string command = "chattr +i '" + book.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

// Books in trouble, each made from a book of two games, against `match` (which must
// record or say why not, game by game) and `book` (which must say why not, exit 1).
TEST(BookCliTest, EveryGameIsRecordedOrCountedAndTheBookSaysWhy) {
  const BookTroubleCase cases[] = {
      {"a pipe at the journal",
       [](const std::filesystem::path& book) {
         return ::mkfifo(JournalOf(book).c_str(), 0600) == 0;
       },
       "moved to", "named pipe", 2, 4},
      {"a folder at the journal",
       [](const std::filesystem::path& book) {
         return std::filesystem::create_directory(JournalOf(book));
       },
       "moved to", "folder", 2, 4},
      {"damaged inner pages", DamageInnerPages, "moved to", "damaged", 2, 2},
      {"an immutable book", MakeImmutable, "0 games recorded, 2 not recorded (read-only)", nullptr,
       0, 2},
  };
  for (const BookTroubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(RunBounded(dir.path(), kMatch).status, 0);
    const std::filesystem::path book = dir.path() / "hw" / kResultsBookName;
    ASSERT_EQ(BookGameCount(book), 2);
    if (!c.make(book)) {
      std::printf("skipped: %s cannot be made here\n", c.name);
      continue;
    }
    const std::string made = ReadBytes(book);
    if (c.bookSays != nullptr) {
      const CliRun shown = RunBounded(dir.path(), "book --headwork hw");
      EXPECT_EQ(shown.status, 1) << shown.out;
      EXPECT_NE(shown.err.find(c.bookSays), std::string::npos) << shown.err;
    }
    const CliRun run = RunBounded(dir.path(), std::string(kMatch) + " --games-out games.jsonl");
    const std::string undo = "chattr -i '" + book.string() + "' 2>/dev/null";
    if (std::system(undo.c_str()) != 0) {
      // Only the immutable case can be undone; nothing to do for the others.
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE((run.out + run.err).find(c.matchSays), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("results book: " + std::to_string(c.recorded) + " games recorded, " +
                           std::to_string(2 - c.recorded) + " not recorded"),
              std::string::npos)
        << run.out;
    const std::string lines = ReadBytes(dir.path() / "games.jsonl");
    EXPECT_EQ(reversi::testing::SplitLines(lines).size(), 2u);
    const std::string flag = c.recorded > 0 ? "\"bookRecorded\":true}" : "\"bookRecorded\":false}";
    EXPECT_NE(lines.find(flag), std::string::npos) << lines;
    // The earlier games: in the book, or in the copy set aside as it was.
    const std::filesystem::path aside(book.string() + ".set-aside-1");
    if (std::filesystem::exists(aside)) {
      EXPECT_EQ(ReadBytes(aside), made);
    }
    EXPECT_EQ(BookIntegrity(book), "ok");
    EXPECT_EQ(BookGameCount(book), c.games);
  }
}

// A game beside another that holds the folder only reads the book: with a pipe at the
// book's name or its journal's, it says so and plays on at once.
TEST(BookCliTest, AReadingGameNeverWaitsOnAPipe) {
  for (const bool atJournal : {false, true}) {
    SCOPED_TRACE(atJournal ? "journal" : "book");
    TempDir dir;
    ASSERT_EQ(RunBounded(dir.path(), kMatch).status, 0);
    const std::filesystem::path book = dir.path() / "hw" / kResultsBookName;
    if (!atJournal) std::filesystem::rename(book, dir.path() / "kept.db");
    ASSERT_EQ(::mkfifo((atJournal ? JournalOf(book) : book).c_str(), 0600), 0);
    HeadworkLock other;
    ASSERT_EQ(other.TryTake(dir.path() / "hw"), HeadworkLock::Attempt::kTaken);
    const CliRun play = RunBounded(dir.path(), "play --learn-results --headwork hw f5");
    EXPECT_NE(play.status, kTimedOut);
    EXPECT_EQ(play.status, 0) << play.err;
    EXPECT_NE(play.err.find("named pipe"), std::string::npos) << play.err;
    const CliRun shown = RunBounded(dir.path(), "book --headwork hw");
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.err.find("named pipe"), std::string::npos) << shown.err;
  }
}

// `book` beside a match that writes the book game after game: it shows the book or says
// it is busy, never that the book is not this game's or damaged.
TEST(BookCliTest, BookBesideAWriterNeverCallsTheBookForeign) {
  TempDir dir;
  ASSERT_EQ(RunBounded(dir.path(), kMatch).status, 0);
  std::thread writer([&dir] {
    RunBounded(dir.path(), "match --no-progress --learn-results --level 1 --games 40 --headwork hw",
               "writer");
  });
  int shown = 0;
  for (int run = 0; run < 40; ++run) {
    const CliRun book = RunBounded(dir.path(), "book --headwork hw");
    if (book.status == 0) ++shown;
    EXPECT_TRUE(book.status == 0 || book.err.find("busy") != std::string::npos) << book.err;
    EXPECT_EQ(book.err.find("not a book"), std::string::npos) << book.err;
    EXPECT_EQ(book.err.find("damaged"), std::string::npos) << book.err;
  }
  writer.join();
  EXPECT_GT(shown, 0);
  EXPECT_EQ(BookIntegrity(dir.path() / "hw" / kResultsBookName), "ok");
}

}  // namespace
}  // namespace reversi
