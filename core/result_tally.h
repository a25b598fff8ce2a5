// SPDX-License-Identifier: GPL-3.0-or-later
// Games won, drawn and lost by one side, counted from final disc differences seen from
// that side: more discs is a win, as many a draw. The one count behind the results book's
// entries, `reversi-cli book` and `match`, and the window's record of learning.
#pragma once

namespace reversi {

struct ResultTally {
  void Add(int discDifference) {
    if (discDifference > 0) {
      ++won;
    } else if (discDifference == 0) {
      ++drawn;
    } else {
      ++lost;
    }
  }
  int games() const { return won + drawn + lost; }

  int won = 0;
  int drawn = 0;
  int lost = 0;
};

}  // namespace reversi
