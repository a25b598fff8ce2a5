// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: the 400 x 400 widget that shows the game and plays it.
#pragma once

#include <string>

#include <QImage>
#include <QWidget>

#include "engine/search_worker.h"
#include "engine/searcher.h"
#include "game/game.h"
#include "game/game_host.h"
#include "learning/learning_store.h"

namespace reversi::ui {

// Owns the game and the back buffer for the life of the window and is the game's host.
// The UI thread owns the game state: the computer's search runs on a worker thread with
// its own copy of the position, and its square comes back through a queued call, so the
// window stays responsive and every frame is drawn on the UI thread. A full frame is drawn
// into the back buffer only when the game asks for one; painting the widget copies it.
// The back buffer has the screen's device pixel ratio, so a high-density screen shows the
// board at its own resolution rather than a 400 x 400 picture blown up.
class CQvReversiView : public QWidget, public GameHost {
  Q_OBJECT

 public:
  CQvReversiView(LearningStore& store, Searcher& searcher, QWidget* parent = nullptr);
  ~CQvReversiView() override;

  const Game& game() const { return game_; }
  // For tests that set up a position directly.
  Game& game() { return game_; }
  // 400 x 400 logical pixels at the device pixel ratio of the widget's screen.
  const QImage& backBuffer() const { return backBuffer_; }
  // Set once the window is closing; from then on no search starts and no result is played.
  bool closing() const { return closing_; }

  // Menu commands.
  void NewGameAsBlack();
  void NewGameAsWhite();
  void SetLevel(int level);
  void ToggleUseLearned();
  void ToggleWriteLearned();
  void ToggleShowLegalMoves();
  void ToggleShowLearnedMove();

  // Stops the computer for good (sets the stop flag and waits for the worker). Called
  // when the window closes, before anything the worker might reach is destroyed.
  void Shutdown();

  // GameHost, all called on the UI thread by the game.
  void Repaint() override;
  void ShowResult(const std::string& text) override;
  void ScheduleComputerTurn() override;
  void RequestSearch(const SearchRequest& request) override;

 signals:
  // The game state behind the menu's checks and greying may have changed.
  void gameStateChanged();
  // The first frame has reached the screen.
  void firstFramePainted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void RunComputerTurn();
  void OnSearchResult(int square);
  void DrawFrame();
  // Makes the back buffer and the marker anew for the current device pixel ratio.
  void MatchDevicePixelRatio();

  Searcher& searcher_;
  SearchWorker worker_;
  QImage backBuffer_;
  QImage markerBitmap_;
  Game game_;
  bool closing_ = false;
  bool painted_ = false;
};

}  // namespace reversi::ui
