// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/near_leaf_table.h"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// An entry answers only for its own discs and depth key; a second bound of the same key
// tightens the first instead of replacing it; when keys share a slot, the newest wins.
TEST(NearLeafTableTest, KeepsTheTightestBoundsOfExactlyItsKey) {
  NearLeafTable table(4);
  EndgameTable::Entry entry;
  EXPECT_FALSE(table.Find(0x81, 0x42, 70, entry));
  table.Store(0x81, 0x42, 70, -127, 12, 5);
  ASSERT_TRUE(table.Find(0x81, 0x42, 70, entry));
  EXPECT_EQ(entry.lower, -127);
  EXPECT_EQ(entry.upper, 12);
  EXPECT_EQ(entry.bestSquare, 5);
  EXPECT_FALSE(table.Find(0x81, 0x42, 71, entry));
  EXPECT_FALSE(table.Find(0x42, 0x81, 70, entry));

  table.Store(0x81, 0x42, 70, 4, 127, kNoMove);
  ASSERT_TRUE(table.Find(0x81, 0x42, 70, entry));
  EXPECT_EQ(entry.lower, 4);
  EXPECT_EQ(entry.upper, 12);
  EXPECT_EQ(entry.bestSquare, 5);

  // Three keys in two slots: one is lost, never the newest.
  NearLeafTable twoSlots(1);
  twoSlots.Store(0x81, 0x42, 70, 4, 4, 5);
  twoSlots.Store(0x18, 0x24, 70, -2, -2, 9);
  twoSlots.Store(0x3C, 0xC3, 70, 8, 8, 1);
  const int found = static_cast<int>(twoSlots.Find(0x81, 0x42, 70, entry)) +
                    static_cast<int>(twoSlots.Find(0x18, 0x24, 70, entry));
  EXPECT_LE(found, 1);
  ASSERT_TRUE(twoSlots.Find(0x3C, 0xC3, 70, entry));
  EXPECT_EQ(entry.lower, 8);
}

}  // namespace
}  // namespace reversi
