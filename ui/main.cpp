// qvreversi: the game's window.
#include "ui/qv_reversi_app.h"

int main(int argc, char** argv) {
  reversi::ui::CQvReversiApp app(argc, argv);
  if (!app.InitInstance()) return 1;
  return app.exec();
}
