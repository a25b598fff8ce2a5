// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/marker_bitmap.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace reversi::ui {
namespace {

// A five-pointed star with one tip at the left edge of the cell, on its middle row.
QPolygonF StarPointingLeft(double left) {
  const double outer = kMarkerCell / 2.0;
  // The inner corners of a regular star lie at this fraction of the outer radius.
  const double inner = outer * 0.382;
  const QPointF centre(left + outer, outer - 0.5);
  QPolygonF star;
  for (int corner = 0; corner < 10; ++corner) {
    const double radius = corner % 2 == 0 ? outer : inner;
    const double angle = qDegreesToRadians(180.0 + 36.0 * corner);
    star << QPointF(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
  }
  return star;
}

}  // namespace

QImage MakeMarkerBitmap(qreal devicePixelRatio) {
  QImage bitmap(qCeil(2 * kMarkerCell * devicePixelRatio), qCeil(kMarkerCell * devicePixelRatio),
                QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(devicePixelRatio);
  bitmap.fill(Qt::black);
  QPainter painter(&bitmap);
  painter.setPen(Qt::NoPen);

  // The star smooths its edges into darker yellow; the mask stays hard-edged.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(QColor(255, 250, 0));
  painter.drawPolygon(StarPointingLeft(0));

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(kMarkerCell, 0, kMarkerCell, kMarkerCell, Qt::white);
  painter.setBrush(Qt::black);
  painter.drawPolygon(StarPointingLeft(kMarkerCell));
  return bitmap;
}

}  // namespace reversi::ui
