// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/training/search_labels.h"

#include <atomic>
#include <cmath>

namespace reversi::training {
namespace {

TrainingRecord Labelled(const TrainingRecord& from, Bitboard player, Bitboard opponent,
                        PatternSearch& search) {
  TrainingRecord record = from;
  record.player = player;
  record.opponent = opponent;
  record.empties = static_cast<std::uint8_t>(64 - PopCount(player | opponent));
  record.score = static_cast<std::int16_t>(std::lround(SearchLabel(search, player, opponent)));
  record.exact = 0;
  return record;
}

}  // namespace

double SearchLabel(PatternSearch& search, Bitboard player, Bitboard opponent) {
  const std::atomic<bool> stop{false};
  return search.SearchPosition({player, opponent, 0}, stop).score;
}

std::vector<TrainingRecord> LabelBySearch(const std::vector<TrainingRecord>& game,
                                          PatternSearch& search,
                                          const SearchLabelOptions& options) {
  const auto inRange = [&](int empties) {
    return empties >= options.fromEmpties && empties <= options.toEmpties;
  };
  std::vector<TrainingRecord> out;
  for (const TrainingRecord& record : game) {
    if (!inRange(record.empties)) {
      out.push_back(record);
      continue;
    }
    out.push_back(Labelled(record, record.player, record.opponent, search));
    if (!options.children || !inRange(record.empties - 1)) continue;
    for (Bitboard moves = LegalMoves(record.player, record.opponent); moves != 0;
         moves &= moves - 1) {
      const int square = FirstSquare(moves);
      const Discs child = ChildDiscs(record.player, record.opponent, square,
                                     Flips(record.player, record.opponent, square));
      if (LegalMoves(child.player, child.opponent) == 0) continue;
      out.push_back(Labelled(record, child.player, child.opponent, search));
    }
  }
  return out;
}

}  // namespace reversi::training
