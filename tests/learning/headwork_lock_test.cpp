// SPDX-License-Identifier: GPL-3.0-or-later
// One game at a time holds a learning folder: a second game beside it, in another process
// or in the same one, reads learned moves but deletes, logs and learns nothing, so the
// holder learns exactly what it would alone. The lock dies with its holder.
#include "learning/headwork_lock.h"

#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "learning/game_log.h"
#include "learning/position_key.h"
#include "tests/support/cli_run.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::CliRun;
using reversi::testing::GameFixture;
using reversi::testing::LastLegalSquare;
using reversi::testing::LearnedFiles;
using reversi::testing::ReadBytes;
using reversi::testing::RunCli;
using reversi::testing::SplitLines;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

// Every square in order, again and again, so that the human plays to the end.
std::string ClicksUntilTheEnd() {
  std::string clicks;
  for (int round = 0; round < 60; ++round) {
    for (char row = '1'; row <= '8'; ++row) {
      for (char column = 'a'; column <= 'h'; ++column)
        clicks += std::string{column, row, ' '};
    }
  }
  return clicks;
}

// What the game of these tests (the human on the last legal square) leaves in a folder of
// its own: the control for the same game beside another.
struct AloneGame {
  std::string blackLog;
  std::string whiteLog;
  std::map<std::string, std::string> learned;
};

AloneGame PlayAlone() {
  TempDir dir;
  GameFixture game(dir.path() / "headwork");
  game.game.NewGameAsBlack();
  game.PlayOut(LastLegalSquare);
  return {ReadBytes(dir.path() / "headwork" / kBlackLogName),
          ReadBytes(dir.path() / "headwork" / kWhiteLogName),
          LearnedFiles(dir.path() / "headwork")};
}

// A reversi-cli game, at a level that learns, runs from start to end in the middle of the
// holder's game; it says once that it does not learn, and changes nothing in the folder.
TEST(HeadworkLockTest, ASecondProcessLearnsNothingAndTheHolderLearnsAsAlone) {
  const AloneGame alone = PlayAlone();
  ASSERT_FALSE(alone.learned.empty());

  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  GameFixture holder(headwork);
  holder.game.NewGameAsBlack();
  for (int click = 0; click < 10; ++click)
    ASSERT_TRUE(holder.Click(LastLegalSquare));
  const std::string blackLog = ReadBytes(headwork / kBlackLogName);
  const std::string whiteLog = ReadBytes(headwork / kWhiteLogName);
  ASSERT_FALSE(blackLog.empty());

  const CliRun second = RunCli(dir.path(), "play --level 5 " + ClicksUntilTheEnd());
  EXPECT_EQ(second.status, 0);
  EXPECT_NE(second.out.find("\"gameActive\":0"), std::string::npos) << second.out;
  EXPECT_EQ(SplitLines(second.err).size(), 1u) << second.err;
  EXPECT_EQ(ReadBytes(headwork / kBlackLogName), blackLog);
  EXPECT_EQ(ReadBytes(headwork / kWhiteLogName), whiteLog);
  EXPECT_TRUE(LearnedFiles(headwork).empty());

  holder.PlayOut(LastLegalSquare);
  EXPECT_EQ(ReadBytes(headwork / kBlackLogName), alone.blackLog);
  EXPECT_EQ(ReadBytes(headwork / kWhiteLogName), alone.whiteLog);
  EXPECT_EQ(LearnedFiles(headwork), alone.learned);

  // With the holder gone, the same command learns.
  const std::filesystem::path free = dir.path() / "free";
  std::filesystem::create_directory(free);
  const CliRun afterwards = RunCli(free, "play --level 5 " + ClicksUntilTheEnd());
  EXPECT_EQ(afterwards.status, 0);
  EXPECT_EQ(afterwards.err, "");
  EXPECT_FALSE(LearnedFiles(free / "headwork").empty());
}

// Locks belong to open files, not processes: a second store in the same process is a
// second game. It still plays the learned moves it finds.
TEST(HeadworkLockTest, ASecondStoreInTheSameProcessOnlyReads) {
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  GameFixture first(headwork);
  first.game.NewGameAsBlack();
  ASSERT_TRUE(first.Click(LastLegalSquare));
  const std::string blackLog = ReadBytes(headwork / kBlackLogName);
  Board start;
  start.SetStartPosition();
  const std::string learnedOpening = PositionKey(start, kBlack);
  WriteBytes(headwork / learnedOpening, "19\n");

  GameFixture second(headwork);
  EXPECT_TRUE(second.store.heldByAnotherGame());
  second.game.NewGameAsWhite();
  EXPECT_TRUE(second.store.heldByAnotherGame());
  EXPECT_FALSE(second.store.writable());
  // The computer opened with the learned d3 (square 19), without a search.
  EXPECT_EQ(second.game.state().board.At(3, 2), kBlack);
  EXPECT_TRUE(second.host.requests.empty());
  second.PlayOut(LastLegalSquare);
  ASSERT_EQ(second.host.results.size(), 1u);

  EXPECT_EQ(ReadBytes(headwork / kBlackLogName), blackLog);
  EXPECT_EQ(LearnedFiles(headwork), (std::map<std::string, std::string>{{learnedOpening, "19\n"}}));
  EXPECT_FALSE(first.store.heldByAnotherGame());
  EXPECT_TRUE(first.store.writable());
}

// A holder killed without a chance to clean up (SIGKILL) frees the folder: the game that
// found it held takes it at its next new game, and then logs and learns.
TEST(HeadworkLockTest, AKilledHoldersLockIsTakenAtTheNextNewGame) {
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  std::filesystem::create_directory(headwork);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const LearningStore store(headwork);
    const char held = store.writable() ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    for (;;)
      ::pause();
  }
  ::close(ready[1]);
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(held, 'y');

  GameFixture game(headwork);
  game.game.NewGameAsBlack();
  EXPECT_TRUE(game.store.heldByAnotherGame());
  game.PlayOut(LastLegalSquare);
  EXPECT_FALSE(std::filesystem::exists(headwork / kBlackLogName));
  EXPECT_TRUE(LearnedFiles(headwork).empty());

  ::kill(holder, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  game.game.NewGameAsBlack();
  EXPECT_FALSE(game.store.heldByAnotherGame());
  EXPECT_TRUE(game.store.writable());
  game.PlayOut(LastLegalSquare);
  EXPECT_FALSE(ReadBytes(headwork / kBlackLogName).empty());
  EXPECT_FALSE(LearnedFiles(headwork).empty());
}

// A lock file deleted under its holder lets a newcomer lock a new one: the old holder
// notices at its next new game and gives way, so there is still only one writer.
TEST(HeadworkLockTest, AHolderWhoseLockFileWasReplacedGivesWayAtItsNextNewGame) {
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  GameFixture first(headwork);
  ASSERT_TRUE(first.store.writable());
  ASSERT_TRUE(std::filesystem::remove(headwork / kLockFileName));

  GameFixture second(headwork);
  EXPECT_FALSE(second.store.heldByAnotherGame());
  EXPECT_TRUE(second.store.writable());
  first.game.NewGameAsBlack();
  EXPECT_TRUE(first.store.heldByAnotherGame());
  EXPECT_FALSE(first.store.writable());
}

// The folder deleted under a running game (its lock file with it): a newcomer makes a new
// lock file and takes it. The old holder notices before its next append and stops logging
// and learning for the rest of its game, so only the newcomer writes the folder; at its
// next new game the old holder finds the folder held and only reads.
TEST(HeadworkLockTest, AHolderWhoseLockFileWasDeletedStopsWritingAtOnce) {
  const AloneGame alone = PlayAlone();
  TempDir dir;
  const std::filesystem::path headwork = dir.path() / "headwork";
  GameFixture first(headwork);
  first.game.NewGameAsBlack();
  for (int click = 0; click < 5; ++click)
    ASSERT_TRUE(first.Click(LastLegalSquare));
  ASSERT_FALSE(ReadBytes(headwork / kBlackLogName).empty());
  std::filesystem::remove_all(headwork);

  GameFixture second(headwork);
  second.game.NewGameAsBlack();
  EXPECT_TRUE(second.store.writable());
  for (int click = 0; click < 5; ++click)
    ASSERT_TRUE(second.Click(LastLegalSquare));
  // The first game plays on to its end: every append and the learning are skipped.
  first.PlayOut(LastLegalSquare);
  EXPECT_FALSE(first.store.writable());
  EXPECT_NE(first.store.readOnlyReason().find("lock file was removed"), std::string::npos);
  second.PlayOut(LastLegalSquare);
  EXPECT_EQ(ReadBytes(headwork / kBlackLogName), alone.blackLog);
  EXPECT_EQ(ReadBytes(headwork / kWhiteLogName), alone.whiteLog);
  EXPECT_EQ(LearnedFiles(headwork), alone.learned);

  first.game.NewGameAsBlack();
  EXPECT_TRUE(first.store.heldByAnotherGame());
  EXPECT_FALSE(first.store.writable());
}

}  // namespace
}  // namespace reversi
