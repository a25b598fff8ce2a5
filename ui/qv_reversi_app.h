// SPDX-License-Identifier: GPL-3.0-or-later
// The application: its name, version and icon, and its one main window.
#pragma once

#include <filesystem>
#include <memory>

#include <QApplication>

namespace reversi::ui {

class CMainFrame;

// Sets up what the desktop knows the game by and opens the main window. Its command line
// (--help, --version, --headwork DIR) is read by ParseLaunchCommand of command_line.h.
class CQvReversiApp : public QApplication {
  Q_OBJECT

 public:
  CQvReversiApp(int& argc, char** argv);
  ~CQvReversiApp() override;

  // Creates the headwork folder (with the folders above it) and shows the main window
  // playing in it; false if the window could not be made. A folder that cannot be created
  // leaves the game without logs and learning, as any unusable headwork does.
  bool InitInstance(const std::filesystem::path& headwork);

  // When this environment variable names a file, the program saves the board's first frame
  // there as a PPM image and then closes its window: the build's start-up check.
  static constexpr const char* kStartupCheckVariable = "QVREVERSI_STARTUP_CHECK";

 private:
  void ArmStartupCheck();

  std::unique_ptr<CMainFrame> mainFrame_;
};

}  // namespace reversi::ui
