// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parked_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace reversi {
namespace {

// One thread of its own serves every job, in turn: none runs on the caller's thread, none
// pays for a new thread, and each begins with the flag down, also after a stop.
TEST(ParkedThreadTest, RunsEveryJobOnOneThreadOfItsOwnWithAFreshFlag) {
  ParkedThread parked;
  std::vector<std::thread::id> ranOn;
  std::vector<bool> stoppedAtStart;
  const ParkedThread::Job record = [&](const std::atomic<bool>& stop) {
    stoppedAtStart.push_back(stop.load());
    ranOn.push_back(std::this_thread::get_id());
  };
  ASSERT_TRUE(parked.Run(record));
  // The next job waits for this one, which has returned but not been waited for.
  ASSERT_TRUE(parked.Run(record));
  parked.Wait();
  EXPECT_FALSE(parked.busy());
  ASSERT_TRUE(parked.Run(record));
  parked.Wait();
  parked.Stop();
  ASSERT_TRUE(parked.Run(record));
  parked.Wait();
  ASSERT_EQ(ranOn.size(), 4u);
  for (const std::thread::id id : ranOn) {
    EXPECT_EQ(id, ranOn.front());
    EXPECT_NE(id, std::this_thread::get_id());
  }
  EXPECT_EQ(stoppedAtStart, std::vector<bool>(4, false));
}

// A job that runs until told to stop: Stop returns once it has seen the flag and returned,
// and so does the destructor. A job that ignored the flag would hang this test.
TEST(ParkedThreadTest, AStopIsSetTheFlagThenWait) {
  std::atomic<bool> started{false};
  std::atomic<int> returned{0};
  const ParkedThread::Job untilStopped = [&](const std::atomic<bool>& stop) {
    started.store(true);
    while (!stop.load())
      std::this_thread::yield();
    returned.fetch_add(1);
  };
  {
    ParkedThread parked;
    ASSERT_TRUE(parked.Run(untilStopped));
    EXPECT_TRUE(parked.busy());
    while (!started.load())
      std::this_thread::yield();
    parked.Stop();
    EXPECT_EQ(returned.load(), 1);
    EXPECT_FALSE(parked.busy());
    started.store(false);
    ASSERT_TRUE(parked.Run(untilStopped));
    while (!started.load())
      std::this_thread::yield();
  }
  EXPECT_EQ(returned.load(), 2);
}

}  // namespace
}  // namespace reversi
