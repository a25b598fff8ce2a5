// SPDX-License-Identifier: GPL-3.0-or-later
// The names by which the game presents itself: window title, about box, message boxes.
#pragma once

#include "core/version.h"

namespace reversi::ui {

inline constexpr char kAppName[] = "Quorvalen for ReversiGame";
inline constexpr char kAppVersion[] = REVERSI_VERSION;
// Caption and text of the about box.
inline constexpr char kAppNameAndVersion[] = "Quorvalen for ReversiGame " REVERSI_VERSION;
// Matches the .desktop entry, so that the desktop groups the window with its launcher.
inline constexpr char kDesktopFileName[] = "qvreversi";
// The program's command name: its messages and its per-user data folder go by it.
inline constexpr char kProgramName[] = "qvreversi";

}  // namespace reversi::ui
