// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transposition_table.h"
#include "tests/support/slow_build.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace reversi {
namespace {

using reversi::testing::kSlowBuild;

constexpr Bitboard kRounds = kSlowBuild ? 20000 : 1000000;

// Bounds that only the entry of `key` may hold, so that a mixed-up read shows.
int LowerOf(Bitboard key) {
  return static_cast<int>(key % 1000) - 500;
}
int UpperOf(Bitboard key) {
  return LowerOf(key) + static_cast<int>(key % 7);
}

TEST(TranspositionTableTest, KeepsTheTighterBoundsOfOnePositionAndDepth) {
  TranspositionTable table(4);
  table.Store(1, 2, 5, -10, 30, 17);
  table.Store(1, 2, 5, -20, 20, kNoMove);
  TranspositionTable::Entry entry;
  ASSERT_TRUE(table.Find(1, 2, 5, entry));
  EXPECT_EQ(entry.lower, -10);
  EXPECT_EQ(entry.upper, 20);
  EXPECT_FALSE(table.Find(1, 2, 4, entry));
  EXPECT_FALSE(table.Find(2, 1, 5, entry));
  table.NewSearch();
  EXPECT_FALSE(table.Find(1, 2, 5, entry));
  EXPECT_EQ(table.BestSquare(1, 2), kNoMove);
}

// Four threads write and read many positions that share a handful of buckets: every entry
// found is one that some thread wrote whole for that position and depth, never words of
// two writes. The thread sanitizer's build checks the same run for races.
TEST(TranspositionTableTest, ThreadsReadOnlyEntriesWrittenWhole) {
  TranspositionTable table(1);
  std::atomic<int> found{0};
  std::atomic<int> mixed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&table, &found, &mixed, t] {
      for (Bitboard i = 1; i <= kRounds; ++i) {
        const Bitboard key = (i * 7919 + static_cast<Bitboard>(t)) % 61 + 1;
        const int depth = static_cast<int>(key % 3);
        if (i % 2 == 0) {
          table.Store(key, ~key, depth, LowerOf(key), UpperOf(key), static_cast<int>(key % 64));
          continue;
        }
        TranspositionTable::Entry entry;
        if (!table.Find(key, ~key, depth, entry)) continue;
        found.fetch_add(1, std::memory_order_relaxed);
        if (entry.player != key || entry.opponent != ~key || entry.lower != LowerOf(key) ||
            entry.upper != UpperOf(key) || entry.bestSquare != key % 64 || entry.depth != depth) {
          mixed.fetch_add(1, std::memory_order_relaxed);
        }
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(mixed.load(), 0);
  // Each thread reads the keys that the others wrote: how many it finds depends on how the
  // threads overlapped, none when a loaded machine runs them one after another.
  RecordProperty("found", found.load());
  table.Store(5, ~Bitboard{5}, 2, LowerOf(5), UpperOf(5), 5);
  TranspositionTable::Entry entry;
  ASSERT_TRUE(table.Find(5, ~Bitboard{5}, 2, entry));
  EXPECT_EQ(entry.lower, LowerOf(5));
}

}  // namespace
}  // namespace reversi
