// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/perft.h"

#include <gtest/gtest.h>

namespace reversi {
namespace {

TEST(PerftTest, MatchesThePublishedCountsFromTheStart) {
  const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092};
  Board start;
  start.SetStartPosition();
  for (int depth = 0; depth < 8; ++depth)
    EXPECT_EQ(Perft(start, depth), expected[depth]) << depth;
}

}  // namespace
}  // namespace reversi
