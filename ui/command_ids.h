// SPDX-License-Identifier: GPL-3.0-or-later
// The command numbers of the menu items, fixed numbers so that the items are named the
// same way everywhere, tests included.
#pragma once

namespace reversi::ui {

inline constexpr int ID_GAME_START_BLACK = 32772;
inline constexpr int ID_GAME_START_WHITE = 32773;
inline constexpr int ID_APP_EXIT = 57665;
// Level n has ID_LEVEL_1 + n - 1.
inline constexpr int ID_LEVEL_1 = 32784;
inline constexpr int ID_LEVEL_9 = 32792;
inline constexpr int ID_LEARN_READ = 32796;
inline constexpr int ID_LEARN_WRITE = 32797;
inline constexpr int ID_VIEW_LEGAL_MOVES = 32799;
inline constexpr int ID_VIEW_BEST_MOVE = 32801;
inline constexpr int ID_APP_ABOUT = 57664;
// The results book's switch and its record, after the designed learning items.
inline constexpr int ID_RESULTS_BOOK = 32810;
inline constexpr int ID_LEARN_RECORD = 32811;
// Items added to the designed menus.
inline constexpr int ID_GAME_TAKE_BACK = 32900;
inline constexpr int ID_GAME_COPY_TRANSCRIPT = 32901;
inline constexpr int ID_VIEW_LAST_MOVE = 32902;
inline constexpr int ID_VIEW_HINT = 32903;
// The level added after the designed ones: the learned evaluation's.
inline constexpr int ID_LEVEL_10 = 32910;
// Redo, the interrupted game, the status line and the moves' animation.
inline constexpr int ID_GAME_REDO = 33001;
inline constexpr int ID_GAME_RESUME = 33002;
inline constexpr int ID_VIEW_STATUS_LINE = 33003;
inline constexpr int ID_VIEW_ANIMATION = 33004;
inline constexpr int ID_GAME_REVIEW = 32904;
inline constexpr int ID_VIEW_MOVE_SCORES = 32905;

constexpr int LevelCommand(int level) {
  return ID_LEVEL_1 + level - 1;
}

}  // namespace reversi::ui
