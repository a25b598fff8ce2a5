// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/game.h"
#include "tests/support/game_fixture.h"

namespace reversi {
namespace {

using reversi::testing::FakeHost;
using reversi::testing::GameFixture;

// The level table row by row: plies before the endgame, the move count from which the
// search goes to the end and how many plies that is, what the level does to the writing
// of learned moves, and whether the window lets the player switch writing on there.
TEST(LevelsTest, EachLevelSetsItsRowOfTheTable) {
  constexpr std::optional<bool> kUnchanged;
  const struct {
    int level;
    int searchDepth;
    int endgameThreshold;
    int pliesToTheEnd;
    std::optional<bool> writeLearned;
    bool writingAllowed;
  } rows[] = {
      {1, 1, 58, 2, false, false},      {2, 2, 56, 4, false, false},
      {3, 3, 54, 6, false, false},      {4, 4, 52, 8, false, false},
      {5, 5, 50, 10, kUnchanged, true}, {6, 6, 48, 12, kUnchanged, true},
      {7, 7, 46, 14, true, true},       {8, 8, 44, 16, true, true},
      {9, 9, 42, 18, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    const LevelSettings settings = SettingsForLevel(row.level);
    EXPECT_EQ(settings.search.searchDepth, row.searchDepth);
    EXPECT_EQ(settings.search.endgameThreshold, row.endgameThreshold);
    EXPECT_EQ(RootDepthFor(settings.search, row.endgameThreshold - 1), row.searchDepth);
    EXPECT_EQ(RootDepthFor(settings.search, row.endgameThreshold), row.pliesToTheEnd);
    EXPECT_EQ(settings.writeLearned, row.writeLearned);
    EXPECT_EQ(LevelAllowsWritingLearned(row.level), row.writingAllowed);
  }
}

// The start-up settings are no row of the table: depth 5 as Level 5, threshold 48 as
// Level 6, and writing switched on.
TEST(LevelsTest, TheGameStartsWithDepthFiveThresholdFortyEightAndWriting) {
  GameFixture fixture;
  const SearchSettings& settings = fixture.game.settings();
  EXPECT_EQ(settings.searchDepth, 5);
  EXPECT_EQ(settings.endgameThreshold, 48);
  EXPECT_EQ(RootDepthFor(settings, 48), 12);
  EXPECT_FALSE(settings.learnedEvaluation);
  EXPECT_TRUE(fixture.game.state().writeLearned);
}

// Level 10 searches with the learned evaluation and asks for Level 9's search besides, which
// takes its place when the learned weights cannot be read; it switches writing as Level 9.
TEST(LevelsTest, TheLearnedLevelDescribesLevelNinesSearchAsItsFallback) {
  const LevelSettings learned = SettingsForLevel(kLearnedLevel);
  const LevelSettings nine = SettingsForLevel(kHighestLevel);
  EXPECT_TRUE(learned.search.learnedEvaluation);
  EXPECT_EQ(learned.search.searchDepth, kLearnedLevel);
  EXPECT_EQ(learned.writeLearned, nine.writeLearned);
  for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
    EXPECT_FALSE(SettingsForLevel(level).search.learnedEvaluation) << level;
  }
  for (const int moveCount : {0, 41, 42, 55}) {
    GameState state;
    state.moveCount = moveCount;
    const SearchRequest request = MakeSearchRequest(state, learned.search);
    const SearchRequest expected = MakeSearchRequest(state, nine.search);
    EXPECT_TRUE(request.learnedEvaluation);
    EXPECT_FALSE(expected.learnedEvaluation);
    EXPECT_EQ(request.rootDepth, expected.rootDepth) << moveCount;
    EXPECT_EQ(request.endgameThreshold, expected.endgameThreshold) << moveCount;
  }
}

// Levels 1 to 4 switch writing off, 5 and 6 leave it, 7 to 9 switch it on.
TEST(LevelsTest, SomeLevelsSwitchTheWritingOfLearnedMoves) {
  const struct {
    int level;
    int writeLearned;
  } steps[] = {{6, 1}, {3, 0}, {5, 0}, {6, 0}, {7, 1}, {5, 1}, {4, 0}, {9, 1}, {1, 0}, {8, 1}};
  GameFixture fixture;
  Game& game = fixture.game;
  ASSERT_EQ(game.state().writeLearned, 1);
  for (const auto& step : steps) {
    game.SetLevel(step.level);
    EXPECT_EQ(game.state().writeLearned, step.writeLearned) << "after level " << step.level;
  }
}

// The computer's turn asks for searchDepth plies before the threshold and for
// 60 - endgameThreshold plies from it on.
TEST(LevelsTest, TheRootDepthFollowsTheMoveCount) {
  const struct {
    int level;  // 0: the start-up settings (5, 48)
    int moveCount;
    int rootDepth;
  } cases[] = {
      {5, 49, 5}, {5, 50, 10}, {5, 58, 10}, {0, 47, 5},  {0, 48, 12},
      {1, 57, 1}, {1, 58, 2},  {9, 41, 9},  {9, 42, 18},
  };
  for (const auto& c : cases) {
    GameFixture fixture;
    Game& game = fixture.game;
    const FakeHost& host = fixture.host;
    fixture.host.search = nullptr;  // the request is only recorded
    if (c.level != 0) game.SetLevel(c.level);
    GameState& state = game.mutable_state();
    state.gameActive = true;
    state.humanIsWhite = true;  // the computer, black, is to move on the start position
    state.moveCount = c.moveCount;
    game.RunComputerTurn();
    ASSERT_EQ(host.requests.size(), 1u);
    const SearchRequest& request = host.requests[0];
    EXPECT_EQ(request.rootDepth, c.rootDepth) << "level " << c.level << " move " << c.moveCount;
    EXPECT_EQ(game.state().rootDepth, c.rootDepth);
    EXPECT_EQ(request.moveCount, c.moveCount);
    EXPECT_EQ(request.humanIsWhite, 1);
    EXPECT_EQ(request.endgameThreshold, game.settings().endgameThreshold);
    EXPECT_EQ(request.board, game.state().board);
  }
}

}  // namespace
}  // namespace reversi
