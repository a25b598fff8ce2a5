// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/data_folder.h"

#include <system_error>

#include <QFile>
#include <QStandardPaths>

#include "ui/app_identity.h"

namespace reversi::ui {

std::filesystem::path DefaultHeadworkFolder() {
  // The generic location, so the folder is named after the program, not its long title.
  const std::filesystem::path data =
      QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
          .toStdString();
  return data / kProgramName / "headwork";
}

std::filesystem::path FinishedGamesFile(const std::filesystem::path& headwork) {
  const std::filesystem::path folder = headwork.has_filename() ? headwork : headwork.parent_path();
  return folder.parent_path() / "games.txt";
}

void CreateHeadworkFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

}  // namespace reversi::ui
