// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon, drawn by the game itself so that no binary artwork has to be kept.
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace reversi::ui {

// A square picture `size` pixels across (designed at 32 x 32, scaled for other sizes):
// a light-blue emblem over four green board squares holding the four starting discs,
// white at top left and bottom right, black at top right and bottom left.
QImage DrawAppIcon(int size);

// The same picture painted onto any device (an image, or an SVG file for the icon theme)
// in the painter's coordinates, from (0, 0) to (size, size).
void PaintAppIcon(QPainter& painter, double size);

// The icon at 16, 32, 48, 64 and 96 pixels, for the window; the desktop's icon
// theme gets it at every size from 16 to 256 pixels (render_icon.cpp).
QIcon MakeAppIcon();

}  // namespace reversi::ui
