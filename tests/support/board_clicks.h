// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the board as the window makes them: the pixel turned into its square by the
// window's own rule, then handed to the game.
#pragma once

#include <optional>

#include "game/game.h"
#include "ui/board_geometry.h"

namespace reversi::testing {

// A left click at pixel (px, py) of the board area; a click beyond the board does nothing.
inline void ClickAtPixel(Game& game, int px, int py) {
  if (const std::optional<int> square = ui::SquareAtPixel(px, py)) game.OnSquareClicked(*square);
}

}  // namespace reversi::testing
