// SPDX-License-Identifier: GPL-3.0-or-later
// The learned-move marker: a yellow star and its mask, side by side in one image.
#pragma once

#include <QImage>

namespace reversi::ui {

inline constexpr int kMarkerCell = 38;

// 76 x 38: the left half is the yellow star on black, the right half the same star in
// black on white. The board blits the mask with AND and the star with OR, so the star
// replaces the square's pixels and the square shows through everywhere else. At a device
// pixel ratio above 1 the image has that many more pixels (its size in logical pixels
// stays 76 x 38), so the star is as sharp as the board it is drawn on.
QImage MakeMarkerBitmap(qreal devicePixelRatio = 1.0);

}  // namespace reversi::ui
