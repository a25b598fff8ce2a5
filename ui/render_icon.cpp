// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's icon for the desktop's icon theme, drawn by the window's own icon code:
//   qvreversi-icon SIZE FILE   a PNG of SIZE x SIZE pixels
//   qvreversi-icon svg FILE    the scalable picture (built when Qt's SVG module is there)
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#ifdef QVREVERSI_ICON_SVG
#include <QSvgGenerator>
#endif

#include "ui/app_icon.h"

namespace {

bool WriteSvg([[maybe_unused]] const QString& file) {
#ifdef QVREVERSI_ICON_SVG
  constexpr int kDesignSize = 32;
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(kDesignSize, kDesignSize));
  svg.setViewBox(QRect(0, 0, kDesignSize, kDesignSize));
  svg.setTitle(QStringLiteral("Quorvalen for ReversiGame"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  painter.setRenderHint(QPainter::Antialiasing, true);
  reversi::ui::PaintAppIcon(painter, kDesignSize);
  return painter.end();
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QGuiApplication app(argc, argv);
  const QString kind = QString::fromLocal8Bit(argv[1]);
  const QString file = QString::fromLocal8Bit(argv[2]);
  if (kind == QLatin1String("svg")) return WriteSvg(file) ? 0 : 1;
  bool valid = false;
  const int size = kind.toInt(&valid);
  if (!valid || size < 16 || size > 512) return 2;
  return reversi::ui::DrawAppIcon(size).save(file, "PNG") ? 0 : 1;
}
