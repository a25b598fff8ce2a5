// SPDX-License-Identifier: GPL-3.0-or-later
// Where the squares lie in the window's 400 x 400 board area. The one place where pixels
// become squares: the window's clicks and reversi-cli's pixel form of a move. Qt-free, so
// the developer tool shares it.
#pragma once

#include <optional>

#include "core/types.h"

namespace reversi::ui {

inline constexpr int kSquarePixels = 50;
// The board's size in logical pixels; a back buffer has kBoardPixels times the device
// pixel ratio of physical ones.
inline constexpr int kBoardPixels = kBoardSize * kSquarePixels;

// The square under pixel (px, py) of the board area, or nothing beyond the board.
constexpr std::optional<int> SquareAtPixel(int px, int py) {
  const int x = px / kSquarePixels;
  const int y = py / kSquarePixels;
  if (!OnBoard(x, y)) return std::nullopt;
  return SquareNumber(x, y);
}

}  // namespace reversi::ui
