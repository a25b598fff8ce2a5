// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace reversi::ui {
namespace {

constexpr double kDesignSize = 32.0;

}  // namespace

QImage DrawAppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintAppIcon(painter, size);
  return icon;
}

void PaintAppIcon(QPainter& painter, double size) {
  painter.save();
  painter.scale(size / kDesignSize, size / kDesignSize);

  // The emblem: a light-blue shield behind the board, showing above it.
  painter.setPen(QPen(QColor(40, 110, 190), 1.0));
  painter.setBrush(QColor(150, 205, 255));
  painter.drawRoundedRect(QRectF(1.5, 0.5, 29.0, 30.0), 6.0, 6.0);

  // Four squares of the board with the starting discs.
  const double left = 5.0;
  const double top = 8.0;
  const double cell = 11.0;
  painter.setPen(QPen(Qt::black, 1.0));
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 2; ++row) {
      const QRectF square(left + column * cell, top + row * cell, cell, cell);
      painter.setBrush(QColor(0, 200, 0));
      painter.drawRect(square);
      const bool white = column == row;
      painter.setBrush(white ? Qt::white : Qt::black);
      painter.drawEllipse(square.adjusted(1.5, 1.5, -1.5, -1.5));
    }
  }
  painter.restore();
}

QIcon MakeAppIcon() {
  QIcon icon;
  // 64 and 96 are the window's 32 and 48 on a screen at 200 %.
  for (int size : {16, 32, 48, 64, 96})
    icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
  return icon;
}

}  // namespace reversi::ui
