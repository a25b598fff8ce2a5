// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's switch is remembered between runs (the designed switches always
// start at their defaults): in the user's configuration, qvreversi/qvreversi.ini.
#pragma once

namespace reversi::ui {

bool LoadLearnResultsSetting();
void SaveLearnResultsSetting(bool on);

}  // namespace reversi::ui
