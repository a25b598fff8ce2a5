// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/transcript.h"

#include "core/board_text.h"

namespace reversi {

std::string Transcript(const std::vector<PlayedMove>& moves) {
  std::string text;
  for (const PlayedMove& played : moves)
    text += SquareName(played.move.square);
  return text;
}

std::string FinishedGameLine(const std::vector<PlayedMove>& moves, int blackDiscs, int whiteDiscs) {
  return Transcript(moves) + ' ' + std::to_string(blackDiscs) + '-' + std::to_string(whiteDiscs) +
         '\n';
}

}  // namespace reversi
