// The application: its name, version and icon, and its one main window.
#pragma once

#include <memory>

#include <QApplication>

namespace reversi::ui {

class CMainFrame;

// Sets up what the desktop knows the game by and opens the main window, with the game's
// data in "headwork" under the working directory. The game has no options of its own;
// Qt's own command-line options apply.
class CQvReversiApp : public QApplication {
  Q_OBJECT

 public:
  CQvReversiApp(int& argc, char** argv);
  ~CQvReversiApp() override;

  // Creates and shows the main window; false if it could not be made.
  bool InitInstance();

  // When this environment variable names a file, the program saves the board's first frame
  // there as a PPM image and then closes its window: the build's start-up check.
  static constexpr const char* kStartupCheckVariable = "QVREVERSI_STARTUP_CHECK";

 private:
  void ArmStartupCheck();

  std::unique_ptr<CMainFrame> mainFrame_;
};

}  // namespace reversi::ui
