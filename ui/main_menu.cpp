// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "game/levels.h"
#include "ui/command_ids.h"
#include "ui/qv_reversi_view.h"

namespace reversi::ui {

MainMenu::MainMenu(QMenuBar& bar, CQvReversiView& view, QObject& frame)
    : QObject(&frame), view_(view) {
  for (QMenu* popup : {AddGameMenu(bar), AddLevelMenu(bar), AddDisplayMenu(bar),
                       AddLearningMenu(bar), AddHelpMenu(bar)}) {
    connect(popup, &QMenu::aboutToShow, this, &MainMenu::UpdateCommandStates);
  }
  connect(&view, &CQvReversiView::gameStateChanged, this, &MainMenu::UpdateCommandStates);
  UpdateCommandStates();
}

QMenu* MainMenu::AddGameMenu(QMenuBar& bar) {
  QMenu* game = bar.addMenu(tr("ゲーム(&G)"));
  // The full-width opening parenthesis is part of the item's text.
  //: Black moves first: the player takes black and begins.
  connect(AddItem(*game, tr("先手でゲーム開始(黒石)（&B)"), ID_GAME_START_BLACK),
          &QAction::triggered, &view_, &CQvReversiView::NewGameAsBlack);
  connect(AddItem(*game, tr("後手でゲーム開始(白石)(&W)"), ID_GAME_START_WHITE),
          &QAction::triggered, &view_, &CQvReversiView::NewGameAsWhite);
  // Added items: after the designed ones, before the separator.
  QAction* takeBack = AddItem(*game, tr("待った(&U)"), ID_GAME_TAKE_BACK);
  takeBack->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(takeBack, &QAction::triggered, &view_, &CQvReversiView::TakeBack);
  QAction* redo = AddItem(*game, tr("やり直し(&R)"), ID_GAME_REDO);
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(redo, &QAction::triggered, &view_, &CQvReversiView::Redo);
  connect(AddItem(*game, tr("棋譜をコピー(&C)"), ID_GAME_COPY_TRANSCRIPT), &QAction::triggered,
          &view_, &CQvReversiView::CopyTranscript);
  connect(AddItem(*game, tr("中断した対局の再開(&E)"), ID_GAME_RESUME), &QAction::triggered, &view_,
          &CQvReversiView::ResumeGame);
  QAction* review = AddItem(*game, tr("対局の振り返り(&V)..."), ID_GAME_REVIEW);
  connect(review, &QAction::triggered, this, &MainMenu::reviewRequested);
  game->addSeparator();
  connect(AddItem(*game, tr("ゲームの終了(&X)"), ID_APP_EXIT), &QAction::triggered, this,
          &MainMenu::exitRequested);
  return game;
}

QMenu* MainMenu::AddLevelMenu(QMenuBar& bar) {
  QMenu* levels = bar.addMenu(tr("レベル(&L)"));
  for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
    QAction* item = AddItem(*levels, tr("レベル%1 (&%1)").arg(level), LevelCommand(level));
    // Ordinary check marks, set from the search depth: no exclusive group.
    item->setCheckable(true);
    connect(item, &QAction::triggered, &view_, [&view = view_, level] { view.SetLevel(level); });
  }
  // Added after the designed levels.
  QAction* learnedLevel = AddItem(*levels, tr("レベル10 (&0)"), ID_LEVEL_10);
  learnedLevel->setCheckable(true);
  connect(learnedLevel, &QAction::triggered, &view_,
          [&view = view_] { view.SetLevel(kLearnedLevel); });
  return levels;
}

QMenu* MainMenu::AddDisplayMenu(QMenuBar& bar) {
  QMenu* display = bar.addMenu(tr("表示(&V)"));
  QAction* legal = AddItem(*display, tr("着手可能場所の明示(&O)"), ID_VIEW_LEGAL_MOVES);
  //: The learned move of the player's position, marked on the board. The Japanese item
  //: has no mnemonic; a translation may give it one.
  QAction* best = AddItem(*display, tr("現在の最善手の明示"), ID_VIEW_BEST_MOVE);
  // Added items, after the designed ones.
  QAction* lastMove = AddItem(*display, tr("直前の手の明示(&M)"), ID_VIEW_LAST_MOVE);
  lastMove->setCheckable(true);
  connect(lastMove, &QAction::triggered, &view_, &CQvReversiView::ToggleShowLastMove);
  QAction* hint = AddItem(*display, tr("ヒント(&H)"), ID_VIEW_HINT);
  hint->setShortcut(QKeySequence(Qt::Key_H));
  connect(hint, &QAction::triggered, &view_, &CQvReversiView::ShowHint);
  QAction* statusLine = AddItem(*display, tr("状況の表示(&S)"), ID_VIEW_STATUS_LINE);
  statusLine->setCheckable(true);
  connect(statusLine, &QAction::triggered, &view_, &CQvReversiView::ToggleShowStatusLine);
  QAction* animation = AddItem(*display, tr("石が返る様子を見せる(&A)"), ID_VIEW_ANIMATION);
  animation->setCheckable(true);
  connect(animation, &QAction::triggered, &view_, &CQvReversiView::ToggleAnimateMoves);
  QAction* scores = AddItem(*display, tr("全ての手の評価値(&E)"), ID_VIEW_MOVE_SCORES);
  scores->setCheckable(true);
  connect(scores, &QAction::triggered, &view_, &CQvReversiView::ToggleShowMoveScores);
  for (QAction* toggle : {legal, best})
    toggle->setCheckable(true);
  connect(legal, &QAction::triggered, &view_, &CQvReversiView::ToggleShowLegalMoves);
  connect(best, &QAction::triggered, &view_, &CQvReversiView::ToggleShowLearnedMove);
  return display;
}

QMenu* MainMenu::AddLearningMenu(QMenuBar& bar) {
  QMenu* learning = bar.addMenu(tr("学習機能(&S)"));
  QAction* read = AddItem(*learning, tr("棋譜取り込み(&R)"), ID_LEARN_READ);
  QAction* write = AddItem(*learning, tr("棋譜書き出し(&W)"), ID_LEARN_WRITE);
  for (QAction* toggle : {read, write})
    toggle->setCheckable(true);
  connect(read, &QAction::triggered, &view_, &CQvReversiView::ToggleUseLearned);
  connect(write, &QAction::triggered, &view_, &CQvReversiView::ToggleWriteLearned);
  QAction* results = AddItem(*learning, tr("勝敗から学ぶ(&K)"), ID_RESULTS_BOOK);
  results->setCheckable(true);
  connect(results, &QAction::triggered, &view_, &CQvReversiView::ToggleResultsBook);
  connect(AddItem(*learning, tr("学習の記録(&L)..."), ID_LEARN_RECORD), &QAction::triggered, this,
          &MainMenu::learningRecordRequested);
  return learning;
}

QMenu* MainMenu::AddHelpMenu(QMenuBar& bar) {
  QMenu* help = bar.addMenu(tr("ヘルプ(&H)"));
  connect(AddItem(*help, tr("バージョン情報 QvReversi(&A)..."), ID_APP_ABOUT), &QAction::triggered,
          this, &MainMenu::aboutRequested);
  return help;
}

QAction* MainMenu::AddItem(QMenu& menu, const QString& text, int commandId) {
  QAction* item = menu.addAction(text);
  item->setData(commandId);
  // The designed items have only their mnemonics; of the added ones, 待った, やり直し and
  // ヒント have keys as well.
  item->setMenuRole(QAction::NoRole);
  actions_[commandId] = item;
  return item;
}

QAction* MainMenu::Action(int commandId) const {
  const auto found = actions_.find(commandId);
  return found == actions_.end() ? nullptr : found->second;
}

void MainMenu::UpdateCommandStates() {
  const Game& game = view_.game();
  const GameState& state = game.state();
  const int depth = game.settings().searchDepth;
  const bool idle = !game.computerBusy();

  Action(ID_GAME_START_BLACK)->setEnabled(idle);
  Action(ID_GAME_START_WHITE)->setEnabled(idle);
  for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
    QAction* item = Action(LevelCommand(level));
    item->setChecked(depth == level);
    item->setEnabled(idle);
  }
  Action(ID_LEVEL_10)->setChecked(depth == kLearnedLevel);
  Action(ID_LEVEL_10)->setEnabled(idle);
  Action(ID_LEARN_READ)->setChecked(state.useLearned);
  Action(ID_LEARN_WRITE)->setChecked(state.writeLearned);
  Action(ID_LEARN_WRITE)->setEnabled(LevelAllowsWritingLearned(depth));
  Action(ID_RESULTS_BOOK)->setChecked(state.useResultsBook);
  Action(ID_VIEW_LEGAL_MOVES)->setChecked(state.showLegalMoves);
  Action(ID_VIEW_BEST_MOVE)->setChecked(state.showLearnedMove);
  Action(ID_GAME_TAKE_BACK)->setEnabled(game.CanTakeBack());
  Action(ID_GAME_REDO)->setEnabled(game.CanRedo());
  Action(ID_GAME_RESUME)->setEnabled(view_.CanResumeGame());
  Action(ID_VIEW_STATUS_LINE)->setChecked(view_.showStatusLine());
  Action(ID_VIEW_ANIMATION)->setChecked(view_.animateMoves());
  Action(ID_GAME_COPY_TRANSCRIPT)->setEnabled(!game.moves().empty());
  Action(ID_VIEW_LAST_MOVE)->setChecked(view_.showLastMove());
  Action(ID_VIEW_HINT)->setEnabled(view_.CanShowHint());
  // Once the game has a move, and while the computer is not thinking.
  Action(ID_GAME_REVIEW)->setEnabled(idle && !game.moves().empty());
  Action(ID_VIEW_MOVE_SCORES)->setChecked(view_.showMoveScores());
}

}  // namespace reversi::ui
