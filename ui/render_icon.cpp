// Writes the game's icon as a PNG of the given size, for the desktop's icon theme:
//   qvreversi-icon SIZE FILE
#include <QGuiApplication>
#include <QString>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QGuiApplication app(argc, argv);
  bool valid = false;
  const int size = QString::fromLocal8Bit(argv[1]).toInt(&valid);
  if (!valid || size < 16 || size > 512) return 2;
  return reversi::ui::DrawAppIcon(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
