// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player_switches.h"

#include <QStandardPaths>

#include "ui/app_identity.h"
#include "ui/book_notice_text.h"
#include "ui/qv_reversi_view.h"
#include "ui/settings_file.h"

namespace reversi::ui {
namespace {

constexpr char kShowLastMoveKey[] = "view/showLastMove";
constexpr char kResultsBookKey[] = "learning/learnResults";
constexpr char kShowMoveScoresKey[] = "view/showMoveScores";

}  // namespace

QString PlayerSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
         QString::fromUtf8(kProgramName) + '/' + QString::fromUtf8(kProgramName) + ".conf";
}

void RememberPlayerSwitches(CQvReversiView& view, const QString& settingsFile) {
  // Something else at the settings file's name (a link, a pipe, a folder) is neither read
  // nor written; the title says so once.
  const auto refused = [&view, settingsFile](const SafeSettingsFile& settings) {
    if (settings.refusal().isEmpty()) return;
    view.SetFileNotice(SettingsRefusedTitle(), "The settings file " + settingsFile.toStdString() +
                                                   " is " + settings.refusal().toStdString() +
                                                   "; the switches are not remembered.");
  };
  {
    const SafeSettingsFile settings(settingsFile);
    view.SetShowLastMove(settings.value(kShowLastMoveKey, false).toBool());
    view.SetResultsBook(settings.value(kResultsBookKey, false).toBool());
    view.SetShowMoveScores(settings.value(kShowMoveScoresKey, false).toBool());
    refused(settings);
  }
  // Each switch written under its key whenever it changes.
  const auto remember = [&view, settingsFile, refused](auto changed, const char* key) {
    QObject::connect(&view, changed, &view, [settingsFile, refused, key](bool on) {
      SafeSettingsFile settings(settingsFile);
      settings.setValue(key, on);
      refused(settings);
    });
  };
  remember(&CQvReversiView::showLastMoveChanged, kShowLastMoveKey);
  remember(&CQvReversiView::resultsBookChanged, kResultsBookKey);
  remember(&CQvReversiView::showMoveScoresChanged, kShowMoveScoresKey);
}

}  // namespace reversi::ui
