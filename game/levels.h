// SPDX-License-Identifier: GPL-3.0-or-later
// The nine playing levels.
#pragma once

#include <optional>

#include "engine/search_request.h"
#include "game/game_state.h"

namespace reversi {

inline constexpr int kLowestLevel = 1;
// The designed levels end here.
inline constexpr int kHighestLevel = 9;
// The level added after them: the learned evaluation's search, about a second a move;
// Level 9's search when the learned weights cannot be read.
inline constexpr int kLearnedLevel = 10;
inline constexpr int kTopLevel = kLearnedLevel;
// Levels up to this one switch the writing of learned moves off (the window greys its
// switch there); levels from kFirstLevelWritingLearned on switch it on again.
inline constexpr int kLastLevelWithoutWriting = 4;
inline constexpr int kFirstLevelWritingLearned = 7;

// What choosing a level sets.
struct LevelSettings {
  SearchSettings search;
  // The new value of writeLearned, or nothing where the level leaves it as it is.
  std::optional<bool> writeLearned;
};

// Level n searches n plies and from move 60 - 2n on to the end of the game. Levels 1 to 4
// stop writing learned moves, 7 to 9 start it again, 5 and 6 leave it as it is. Level 10
// searches with the learned evaluation and switches as Level 9 does.
LevelSettings SettingsForLevel(int level);

// Whether the writing of learned moves may be switched on at this level.
constexpr bool LevelAllowsWritingLearned(int level) {
  return level > kLastLevelWithoutWriting;
}

// Plies of the computer's search at this move count: searchDepth before the endgame
// threshold, and from it on enough to reach the end of the game.
int RootDepthFor(const SearchSettings& settings, int moveCount);

// The search of the computer's move in this state (the computer to move), as the game
// asks for it.
SearchRequest MakeSearchRequest(const GameState& state, const SearchSettings& settings);

// The computer's choice for the human's position (the human to move): the same search at
// the same level, from the human's side, so that the hint is the move the computer would
// play in the human's place (the exact solver's best move from the endgame threshold on).
SearchRequest MakeHintRequest(const GameState& state, const SearchSettings& settings);

}  // namespace reversi
