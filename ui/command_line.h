// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line: --help, --version and --headwork DIR, beside the options that
// Qt itself takes (-platform, -style, ...), which QApplication has removed by then.
#pragma once

#include <filesystem>

#include <QString>
#include <QStringList>

namespace reversi::ui {

struct LaunchCommand {
  enum class Action { kRun, kShowHelp, kShowVersion, kReject };
  Action action = Action::kRun;
  // The help or version text for standard output, or the error for standard error.
  QString text;
  // The folder to play in, when the action is kRun.
  std::filesystem::path headwork;
};

// Reads the arguments (the program's name first). Without --headwork the game plays in
// DefaultHeadworkFolder().
LaunchCommand ParseLaunchCommand(const QStringList& arguments);

// Whether the raw command line asks for --help or --version, which need no screen: the
// program then starts Qt on the offscreen platform unless one is chosen, so that it also
// answers in a terminal without a display.
bool AsksForTextOnly(int argc, const char* const* argv);

// Prints the help, version or error text of the command; returns the exit code for it
// (0, or 2 for a command line that was rejected).
int ReportLaunchCommand(const LaunchCommand& command);

}  // namespace reversi::ui
