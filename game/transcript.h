// SPDX-License-Identifier: GPL-3.0-or-later
// A game in the common transcript notation: its moves one after another, column letter and
// row number each ("f5d6c3..."), passes left out since the rules make them.
#pragma once

#include <string>
#include <vector>

#include "game/played_move.h"

namespace reversi {

std::string Transcript(const std::vector<PlayedMove>& moves);

// One line of the record of finished games: the transcript, a space and the final discs,
// black's then white's ("f5d6c3... 36-28\n").
std::string FinishedGameLine(const std::vector<PlayedMove>& moves, int blackDiscs, int whiteDiscs);

}  // namespace reversi
