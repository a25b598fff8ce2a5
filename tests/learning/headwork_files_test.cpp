// SPDX-License-Identifier: GPL-3.0-or-later
// What the learning folder holds between two of a game's operations is anyone's to change:
// a link or a pipe in place of a log is never written through and never waited for, the
// holder clears the temporary files a killed game left, and logs that cannot be deleted
// at a new game keep that game from logging and learning.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "learning/file_replace.h"
#include "learning/game_log.h"
#include "learning/headwork_lock.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::GameFixture;
using reversi::testing::LastLegalSquare;
using reversi::testing::LearnedFiles;
using reversi::testing::ReadBytes;
using reversi::testing::SplitLines;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

// Ends the test process (SIGALRM) if the test outlives its bound: an open that waits for a
// pipe's other end would otherwise hang it for ever.
class ScopedAlarm {
 public:
  explicit ScopedAlarm(unsigned seconds) { ::alarm(seconds); }
  ~ScopedAlarm() { ::alarm(0); }
  ScopedAlarm(const ScopedAlarm&) = delete;
  ScopedAlarm& operator=(const ScopedAlarm&) = delete;
};

enum class Swap { kSymbolicLink, kHardLink, kPipeWithoutReader, kPipeWithReader };

// Puts the swapped object at `log`; a pipe with a reader gives its reading end.
void SwapInLog(Swap swap, const std::filesystem::path& log, const std::filesystem::path& outside,
               FileDescriptor* reader) {
  switch (swap) {
    case Swap::kSymbolicLink:
      std::filesystem::create_symlink(outside, log);
      break;
    case Swap::kHardLink:
      std::filesystem::create_hard_link(outside, log);
      break;
    case Swap::kPipeWithReader:
    case Swap::kPipeWithoutReader:
      ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
      if (swap == Swap::kPipeWithReader) {
        *reader = FileDescriptor(::open(log.c_str(), O_RDONLY | O_NONBLOCK));
        ASSERT_TRUE(reader->valid());
      }
      break;
  }
}

// What was put at `log` is still there.
void ExpectSwappedObjectStays(Swap swap, const std::filesystem::path& log) {
  const std::filesystem::file_type left = std::filesystem::symlink_status(log).type();
  switch (swap) {
    case Swap::kSymbolicLink:
      EXPECT_EQ(left, std::filesystem::file_type::symlink);
      break;
    case Swap::kHardLink:
      EXPECT_EQ(std::filesystem::hard_link_count(log), 2u);
      break;
    case Swap::kPipeWithReader:
    case Swap::kPipeWithoutReader:
      EXPECT_EQ(left, std::filesystem::file_type::fifo);
      break;
  }
}

TEST(HeadworkFilesTest, ALinkOrAPipeInPlaceOfALogIsNeitherWrittenThroughNorWaitedFor) {
  const ScopedAlarm bound(60);
  const struct {
    const char* name;
    Swap swap;
  } cases[] = {
      {"a symbolic link to a file outside", Swap::kSymbolicLink},
      {"a hard link to a file outside", Swap::kHardLink},
      {"a named pipe without a reader", Swap::kPipeWithoutReader},
      {"a named pipe with a reader", Swap::kPipeWithReader},
  };
  for (const auto& c : cases) {
    for (const char* swapped : {kWhiteLogName, kBlackLogName}) {
      SCOPED_TRACE(std::string(c.name) + " as " + swapped);
      const char* other = swapped == kWhiteLogName ? kBlackLogName : kWhiteLogName;
      TempDir dir;
      const std::filesystem::path headwork = dir.path() / "headwork";
      const std::filesystem::path outside = dir.path() / "outside";
      const std::filesystem::path log = headwork / swapped;
      WriteBytes(outside, "outside\n");
      GameFixture game(headwork);
      game.game.NewGameAsBlack();
      ASSERT_TRUE(game.Click(LastLegalSquare));
      const std::size_t otherLines = SplitLines(ReadBytes(headwork / other)).size();
      ASSERT_EQ(otherLines, 16u);

      // Between two moves.
      std::filesystem::remove(log);
      FileDescriptor reader;
      ASSERT_NO_FATAL_FAILURE(SwapInLog(c.swap, log, outside, &reader));
      ASSERT_TRUE(game.Click(LastLegalSquare));
      EXPECT_EQ(SplitLines(ReadBytes(headwork / other)).size(), otherLines + 16);
      EXPECT_EQ(ReadBytes(outside), "outside\n");
      if (reader.valid()) {
        char byte = 0;
        EXPECT_LE(::read(reader.get(), &byte, 1), 0) << "the pipe received the log";
      }
      // To the end, which reads one of the logs to learn from it.
      game.PlayOut(LastLegalSquare);
      EXPECT_EQ(game.host.results.size(), 1u);
      EXPECT_EQ(ReadBytes(outside), "outside\n");
      // What was put there is still there.
      ExpectSwappedObjectStays(c.swap, log);
    }
  }
}

TEST(HeadworkFilesTest, TemporaryFileNamesAreOnlyThoseOfAReplacedLearnedMove) {
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {".2F3K.tmp-0123456789abcdef", true},
      {".Z.tmp-fedcba9876543210", true},
      {"2F3K.tmp-0123456789abcdef", false},    // no leading dot
      {".2f3k.tmp-0123456789abcdef", false},   // keys are upper case
      {"..tmp-0123456789abcdef", false},       // no key
      {".2F3K.tmp-0123456789abcde", false},    // a digit short
      {".2F3K.tmp-0123456789abcdef0", false},  // a digit long... of a key "2F3K.tmp-0" at most
      {".2F3K.tmp-0123456789ABCDEF", false},   // the suffix is lower-case hex
      {".2F3K.tmpx0123456789abcdef", false},
      {".lock", false},
      {"w_log", false},
      {"2F3K", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsTemporaryFileName(c.name), c.temporary) << c.name;
}

// A temporary file can be a killed game's or a live writer's: only the game that takes
// the lock, when no other game can be writing, removes them, and nothing else.
TEST(HeadworkFilesTest, TheGameThatTakesTheLockRemovesStaleTemporaryFiles) {
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  const std::filesystem::path outside = dir.path() / "outside";
  WriteBytes(outside, "outside\n");
  auto first = std::make_unique<GameFixture>(headwork);
  const std::string stale[] = {".2F3K.tmp-0123456789abcdef", ".Z.tmp-fedcba9876543210"};
  const std::string kept[] = {".2f3k.tmp-0123456789abcdef", "2F3K", ".2F3K.tmp-xyz", "notes"};
  for (const std::string& name : stale)
    WriteBytes(headwork / name, "17\n");
  for (const std::string& name : kept)
    WriteBytes(headwork / name, "17\n");
  // A link named like a temporary file goes, and what it points to stays; a directory
  // named like one is not a file the game made, and stays.
  const std::string staleLink = ".A.tmp-00000000000000aa";
  const std::string directory = ".B.tmp-00000000000000bb";
  std::filesystem::create_symlink(outside, headwork / staleLink);
  std::filesystem::create_directory(headwork / directory);

  GameFixture second(headwork);
  second.game.NewGameAsBlack();
  ASSERT_TRUE(second.store.heldByAnotherGame());
  for (const std::string& name : stale)
    EXPECT_TRUE(std::filesystem::exists(headwork / name)) << name;

  first.reset();
  second.game.NewGameAsBlack();
  ASSERT_FALSE(second.store.heldByAnotherGame());
  for (const std::string& name : stale)
    EXPECT_FALSE(std::filesystem::exists(headwork / name)) << name;
  for (const std::string& name : kept)
    EXPECT_EQ(ReadBytes(headwork / name), "17\n") << name;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(headwork / staleLink)));
  EXPECT_EQ(ReadBytes(outside), "outside\n");
  EXPECT_TRUE(std::filesystem::is_directory(headwork / directory));
  EXPECT_TRUE(std::filesystem::exists(headwork / kLockFileName));
}

// A log that is a directory holding a file cannot be deleted, by root either: the game is
// played without logs or learning, and once it is gone the next game logs and learns.
TEST(HeadworkFilesTest, ALogThatIsAFullDirectoryTurnsLoggingAndLearningOff) {
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  GameFixture game(headwork);
  std::filesystem::create_directory(headwork / kWhiteLogName);
  WriteBytes(headwork / kWhiteLogName / "kept", "x");
  WriteBytes(headwork / kBlackLogName, "old records\n");

  game.game.NewGameAsBlack();
  EXPECT_FALSE(game.store.writable());
  EXPECT_FALSE(game.store.heldByAnotherGame());
  game.PlayOut(LastLegalSquare);
  ASSERT_EQ(game.host.results.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(headwork / kBlackLogName));
  EXPECT_TRUE(LearnedFiles(headwork).empty());

  std::filesystem::remove_all(headwork / kWhiteLogName);
  game.game.NewGameAsBlack();
  EXPECT_TRUE(game.store.writable());
  game.PlayOut(LastLegalSquare);
  EXPECT_FALSE(ReadBytes(headwork / kWhiteLogName).empty());
  EXPECT_FALSE(LearnedFiles(headwork).empty());
}

// Logs that can be appended to but not deleted, with a game's records in them that were
// never learned: the next game must neither add to them nor learn their old records. As
// root (whom permissions do not bind) the game runs in a child process as the user nobody
// in a sticky, world-writable folder, where it may create files but not delete root's;
// otherwise the folder is made read-only.
TEST(HeadworkFilesTest, LogsThatCannotBeDeletedAreNeitherAppendedToNorLearned) {
  const bool root = ::geteuid() == 0;
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  {
    GameFixture old(headwork);
    old.game.ToggleWriteLearned();
    old.game.NewGameAsBlack();
    old.PlayOut(LastLegalSquare);
    ASSERT_TRUE(LearnedFiles(headwork).empty());
  }
  const std::string blackLog = ReadBytes(headwork / kBlackLogName);
  const std::string whiteLog = ReadBytes(headwork / kWhiteLogName);
  ASSERT_FALSE(blackLog.empty());
  namespace fs = std::filesystem;
  const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir.path(), readable);
  for (const char* name : {kBlackLogName, kWhiteLogName, kLockFileName}) {
    fs::permissions(headwork / name, fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::group_write |
                                         fs::perms::others_read | fs::perms::others_write);
  }
  fs::permissions(headwork, root ? fs::perms::all | fs::perms::sticky_bit
                                 : fs::perms::owner_read | fs::perms::owner_exec);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    GameFixture game(headwork);
    game.game.NewGameAsBlack();
    const bool heldButNotWritable = !game.store.heldByAnotherGame() && !game.store.writable();
    game.PlayOut(LastLegalSquare);
    const bool ended = game.host.results.size() == 1;
    ::_exit(heldButNotWritable && ended ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  fs::permissions(headwork, fs::perms::owner_all);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadBytes(headwork / kBlackLogName), blackLog);
  EXPECT_EQ(ReadBytes(headwork / kWhiteLogName), whiteLog);
  EXPECT_TRUE(LearnedFiles(headwork).empty());
}

}  // namespace
}  // namespace reversi
