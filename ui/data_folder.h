// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window keeps its headwork folder: in the user's data folder, as Linux desktop
// programs do, not in whatever working directory the desktop started it in.
#pragma once

#include <filesystem>

namespace reversi::ui {

// $XDG_DATA_HOME/qvreversi/headwork, else ~/.local/share/qvreversi/headwork.
std::filesystem::path DefaultHeadworkFolder();

// The record of finished games, one transcript a line: "games.txt" beside the headwork
// folder, in the folder that holds it.
std::filesystem::path FinishedGamesFile(const std::filesystem::path& headwork);

// Creates the folder and the folders above it. A folder that cannot be made is no error:
// the learning store then neither logs nor learns, and the game goes on.
void CreateHeadworkFolder(const std::filesystem::path& folder);

}  // namespace reversi::ui
