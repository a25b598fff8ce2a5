// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_result.h"

#include "core/types.h"

namespace reversi {

GameResult DecideResult(int humanDiscs, int moveCount) {
  const double half = (moveCount + 4) / 2.0;
  if (humanDiscs > half) return GameResult::kWin;
  if (humanDiscs < half) return GameResult::kLoss;
  return GameResult::kDraw;
}

const char* ResultText(GameResult result) {
  switch (result) {
    case GameResult::kWin:
      return "You Win!";
    case GameResult::kLoss:
      return "You Lose!";
    case GameResult::kDraw:
      return "Draw Game!";
  }
  return "";
}

int LearningColour(GameResult result, bool humanIsWhite) {
  const int human = humanIsWhite ? kWhite : kBlack;
  switch (result) {
    case GameResult::kWin:
      return human;
    case GameResult::kLoss:
      return -human;
    case GameResult::kDraw:
      return kBlack;
  }
  return kBlack;
}

}  // namespace reversi
