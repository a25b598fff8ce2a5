// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learn_results_setting.h"

#include <QSettings>

#include "ui/app_identity.h"

namespace reversi::ui {
namespace {

constexpr char kLearnResultsKey[] = "learning/learnResults";

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromUtf8(kProgramName),
                   QString::fromUtf8(kProgramName));
}

}  // namespace

bool LoadLearnResultsSetting() {
  return UserSettings().value(QString::fromUtf8(kLearnResultsKey), false).toBool();
}

void SaveLearnResultsSetting(bool on) {
  UserSettings().setValue(QString::fromUtf8(kLearnResultsKey), on);
}

}  // namespace reversi::ui
