// SPDX-License-Identifier: GPL-3.0-or-later
// Labels from a search with the last weights, for positions too early for the exact solver:
// the evaluation searched some plies ahead is a better judge than the evaluation alone, and
// less noisy than the one result of the game the position came from.
#pragma once

#include <vector>

#include "engine/pattern_search.h"
#include "tools/training/training_record.h"

namespace reversi::training {

struct SearchLabelOptions {
  // Positions with this many empty squares, inclusive, get the search's label.
  int fromEmpties = 19;
  int toEmpties = 30;
  int depth = 6;
  // Also add every position one move on (with its side to move able to play) whose
  // empty squares are in the range: more positions where the weights are sparse.
  bool children = true;
};

// The search's score in discs for the side to move of a position that can move.
double SearchLabel(PatternSearch& search, Bitboard player, Bitboard opponent);

// One game's records with the labels in the range replaced by the search's, each followed by
// its labelled children when asked; the records outside the range are kept as they are.
std::vector<TrainingRecord> LabelBySearch(const std::vector<TrainingRecord>& game,
                                          PatternSearch& search, const SearchLabelOptions& options);

}  // namespace reversi::training
