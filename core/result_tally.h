// SPDX-License-Identifier: GPL-3.0-or-later
// Games won, drawn and lost by one side. The one count behind the results book's entries,
// `reversi-cli book` and `match`, and the window's record of learning; a final disc
// difference is read with the one rule of `ResultOfDiscDifference`.
#pragma once

#include "core/types.h"

namespace reversi {

struct ResultTally {
  void Add(GameResult result) {
    switch (result) {
      case GameResult::kWin:
        ++won;
        break;
      case GameResult::kDraw:
        ++drawn;
        break;
      case GameResult::kLoss:
        ++lost;
        break;
    }
  }
  // A game counted from its final disc difference, seen from this side.
  void Add(int discDifference) { Add(ResultOfDiscDifference(discDifference)); }
  int games() const { return won + drawn + lost; }

  int won = 0;
  int drawn = 0;
  int lost = 0;
};

}  // namespace reversi
