// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/finished_games_record.h"

#include "game/transcript.h"
#include "learning/headwork_file.h"

namespace reversi {

void FinishedGamesRecord::OnGameOver(const GameOver& over) {
  // Written through the same checked descriptor as the headwork files: never through a
  // link, never blocking on a pipe. A record that cannot be written is skipped.
  lastGameKept_ = AppendToHeadworkFile(
      file_, FinishedGameLine(game_.moves(), over.blackDiscs, over.whiteDiscs));
}

}  // namespace reversi
