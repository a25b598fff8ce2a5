// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: its items with their texts and command numbers, what each item does, and
// the rules that check and grey them.
#pragma once

#include <map>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace reversi::ui {

class CQvReversiView;

// Item states are recomputed whenever a popup is about to open and whenever the view
// reports that the game state may have changed, so the menu never shows stale checks or
// greying. The greying is the only guard of the new-game and level commands while the
// computer thinks, as it has always been.
class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Fills `bar`; exit and about are the frame's, everything else goes to `view`.
  MainMenu(QMenuBar& bar, CQvReversiView& view, QObject& frame);

  // The item with a command number of command_ids.h, or null.
  QAction* Action(int commandId) const;

  void UpdateCommandStates();

 signals:
  void exitRequested();
  void aboutRequested();
  void learningRecordRequested();
  void reviewRequested();

 private:
  QAction* AddItem(QMenu& menu, const QString& text, int commandId);
  // One menu each, in the menu bar's order; the designed items first, the added ones after.
  QMenu* AddGameMenu(QMenuBar& bar);
  QMenu* AddLevelMenu(QMenuBar& bar);
  QMenu* AddDisplayMenu(QMenuBar& bar);
  QMenu* AddLearningMenu(QMenuBar& bar);
  QMenu* AddHelpMenu(QMenuBar& bar);

  CQvReversiView& view_;
  std::map<int, QAction*> actions_;
};

}  // namespace reversi::ui
