// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels.h"

#include <cassert>

namespace reversi {

LevelSettings SettingsForLevel(int level) {
  assert(level >= kLowestLevel && level <= kTopLevel);
  LevelSettings settings;
  if (level == kLearnedLevel) {
    settings = SettingsForLevel(kHighestLevel);
    settings.search.searchDepth = kLearnedLevel;
    settings.search.learnedEvaluation = true;
    return settings;
  }
  settings.search.searchDepth = level;
  settings.search.endgameThreshold = kFullBoardMoves - 2 * level;
  if (level <= kLastLevelWithoutWriting) settings.writeLearned = false;
  if (level >= kFirstLevelWritingLearned) settings.writeLearned = true;
  return settings;
}

int RootDepthFor(const SearchSettings& settings, int moveCount) {
  if (moveCount < settings.endgameThreshold) return settings.searchDepth;
  return kFullBoardMoves - settings.endgameThreshold;
}

SearchRequest MakeSearchRequest(const GameState& state, const SearchSettings& chosen) {
  // The learned level's request describes Level 9's search too, its fallback.
  const SearchSettings& settings =
      chosen.learnedEvaluation ? SettingsForLevel(kHighestLevel).search : chosen;
  SearchRequest request;
  request.learnedEvaluation = chosen.learnedEvaluation;
  request.board = state.board;
  request.moveCount = state.moveCount;
  request.humanIsWhite = state.humanIsWhite ? 1 : 0;
  request.endgameThreshold = settings.endgameThreshold;
  request.rootDepth = RootDepthFor(settings, state.moveCount);
  return request;
}

SearchRequest MakeHintRequest(const GameState& state, const SearchSettings& settings) {
  SearchRequest request = MakeSearchRequest(state, settings);
  request.humanIsWhite = state.humanIsWhite ? 0 : 1;
  return request;
}

}  // namespace reversi
