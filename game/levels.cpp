#include "game/levels.h"

#include <cassert>

#include "game/game.h"

namespace reversi {

void ApplyLevel(int level, SearchSettings& settings, GameState& state) {
  assert(level >= kLowestLevel && level <= kHighestLevel);
  settings.searchDepth = level;
  settings.endgameThreshold = 60 - 2 * level;
  if (level <= 4) state.writeLearned = 0;
  if (level >= 7) state.writeLearned = 1;
}

int RootDepthFor(const SearchSettings& settings, int moveCount) {
  if (moveCount < settings.endgameThreshold) return settings.searchDepth;
  return 60 - settings.endgameThreshold;
}

void Game::SetLevel(int level) {
  ApplyLevel(level, settings_, state_);
}

}  // namespace reversi
