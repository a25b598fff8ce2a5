// The nine playing levels.
#pragma once

#include "game/game_state.h"

namespace reversi {

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 9;

// Level n searches n plies and from move 60 - 2n on to the end of the game. Levels 1 to 4
// stop writing learned moves, 7 to 9 start it again, 5 and 6 leave it as it is.
void ApplyLevel(int level, SearchSettings& settings, GameState& state);

// Plies of the computer's search at this move count: searchDepth before the endgame
// threshold, and from it on enough to reach the end of the game.
int RootDepthFor(const SearchSettings& settings, int moveCount);

}  // namespace reversi
