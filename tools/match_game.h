// SPDX-License-Identifier: GPL-3.0-or-later
// One game of a match: the computer plays through the game session as in the window, the
// opponent through the clicks a human would make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "game/game.h"
#include "tools/match_host.h"
#include "tools/match_opponent.h"
#include "tools/match_record.h"

namespace reversi::cli {

// Plays a whole game with the computer on computerColour. The first opening.size() plies
// are fixed: the opponent's are clicked, the computer's given as the answers to its search
// requests, with learned moves switched off for them as the menu switches them. Throws
// MatchError when the opponent fails or plays an illegal move; the game is then left
// unfinished, so it learns nothing.
GameRecord PlayMatchGame(Game& game, MatchHost& host, MatchOpponent& opponent, int computerColour,
                         const std::vector<int>& opening);

// A random opening of `plies` plies from the start position, no passes in it.
std::vector<int> RandomOpening(std::mt19937& random, int plies);

// The learned-move files in a headwork directory: files named like a position key.
int CountLearnedFiles(const std::filesystem::path& directory);

}  // namespace reversi::cli
