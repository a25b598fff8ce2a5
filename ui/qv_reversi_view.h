// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: the 400 x 400 widget that shows the game and plays it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

#include "engine/search_worker.h"
#include "engine/searcher.h"
#include "game/finished_games_record.h"
#include "game/game.h"
#include "game/game_host.h"
#include "game/game_review.h"
#include "learning/learning_store.h"
#include "ui/analysis_thread.h"
#include "ui/board_placement.h"
#include "ui/flip_animation.h"
#include "ui/move_scores_painter.h"
#include "ui/play_marks.h"
#include "ui/status_line.h"

namespace reversi::ui {

// Owns the game and the back buffer for the life of the window and is the game's host.
// The UI thread owns the game state: the computer's search runs on a worker thread with
// its own copy of the position, and its square comes back through a queued call, so the
// window stays responsive and every frame is drawn on the UI thread. A full frame is drawn
// into the back buffer only when the game asks for one; painting the widget copies it.
// The back buffer has the screen's device pixel ratio, so a high-density screen shows the
// board at its own resolution rather than a 400 x 400 picture blown up.
//
// Beyond the designed frame, the view marks what the game's events tell (the last move,
// when switched on; a hint, when asked for) and a keyboard cursor, once a key has moved it.
// The hint is searched on the same worker as the computer's moves, which is idle on the
// human's turn; any move, take-back or new game drops a hint still being searched. Its
// FinishedGamesRecord appends every finished game to the record of games beside the
// headwork folder.
class CQvReversiView : public QWidget, public GameHost, public GameObserver {
  Q_OBJECT

 public:
  CQvReversiView(LearningStore& store, Searcher& searcher, QWidget* parent = nullptr);
  ~CQvReversiView() override;

  const Game& game() const { return game_; }
  // For tests that set up a position directly.
  Game& game() { return game_; }
  // The 400 x 400 frame at the scale of the board's square on the screen: at the designed
  // size, 400 x 400 logical pixels at the device pixel ratio of the widget's screen.
  const QImage& backBuffer() const { return backBuffer_; }
  // Where the board lies in the view.
  const BoardPlacement& placement() const { return placement_; }
  QSize sizeHint() const override;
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
  // The results book's switch.
  void ToggleResultsBook();
  void SetResultsBook(bool on);
  void TakeBack();
  void Redo();
  void ToggleShowLastMove();
  void SetShowLastMove(bool show);
  bool showLastMove() const { return showLastMove_; }
  // The discs of each move turn over before the next move starts.
  void ToggleAnimateMoves();
  void SetAnimateMoves(bool on);
  bool animateMoves() const { return animateMoves_; }
  FlipAnimation& animation() { return animation_; }
  // The status line under the board; the frame adds and removes it.
  void ToggleShowStatusLine();
  void SetShowStatusLine(bool show);
  bool showStatusLine() const { return showStatusLine_; }
  StatusFacts statusFacts() const;
  // The interrupted game beside the headwork folder: kept when the window closes or a new
  // game starts in the middle of one, picked up again on the player's word.
  const std::filesystem::path& interruptedGameFile() const { return interruptedGameFile_; }
  void KeepGameInProgress();
  bool CanResumeGame() const;
  void ResumeGame();
  // A hint may be asked for on the human's turn of a game, once per position.
  bool CanShowHint() const;
  void ShowHint();
  void CopyTranscript() const;
  // The values of the legal squares on the player's turn, valued on a thread of their own
  // when the switch is on and dropped by any move, take-back or new game.
  void ToggleShowMoveScores();
  void SetShowMoveScores(bool show);
  bool showMoveScores() const { return showMoveScores_; }
  // How the scores value a position (tests choose a lighter analyst); before the first use.
  void SetScoresAnalystMaker(AnalystMaker maker) { makeScoresAnalyst_ = std::move(maker); }
  const std::vector<SquareScore>& moveScores() const { return moveScores_; }
  bool moveScoresPending() const { return scoresThread_.running() && moveScores_.empty(); }

  // For the window title: who has just had to pass, or "".
  QString PassNotice() const { return marks_.PassNotice(); }
  // For the window title: what went wrong with the results book or the settings file, or
  // "". It stays until a game goes into the book again or another notice replaces it.
  const QString& fileNotice() const { return fileNotice_; }
  // The full text of the last such notice, for the record dialog; "" when there is none.
  const std::string& fileNoticeDetail() const { return fileNoticeDetail_; }
  void SetFileNotice(const QString& title, const std::string& detail);
  const PlayMarks& marks() const { return marks_; }
  // The keyboard cursor's square while it is shown: from an arrow key until the mouse is
  // used or a new game starts.
  std::optional<int> cursor() const {
    return cursorShown_ ? std::optional<int>(cursorSquare_) : std::nullopt;
  }
  const std::filesystem::path& finishedGamesFile() const { return finishedGames_.file(); }

  // Stops the computer for good (sets the stop flag and waits for the worker). Called
  // when the window closes, before anything the worker might reach is destroyed.
  void Shutdown();

  // GameHost, all called on the UI thread by the game.
  void Repaint() override;
  void ShowResult(const std::string& text) override;
  void ScheduleComputerTurn() override;
  void RequestSearch(const SearchRequest& request) override;
  // Told in the title, without a dialog: a game goes on while it is shown.
  void ShowNotice(const std::string& text) override;
  void ShowBookTrouble(BookTrouble trouble, const std::string& text) override;

  // GameObserver.
  void OnNewGame() override;
  void OnMovePlayed(const MovePlayed& move) override;
  void OnTakeBack(int movesTakenBack) override;
  void OnRedo(int movesRedone) override;
  void OnGameResumed(int movesReplayed) override;
  void OnGameOver(const GameOver& over) override;

 signals:
  // The game state behind the menu's checks and greying may have changed.
  void gameStateChanged();
  // The first frame has reached the screen.
  void firstFramePainted();
  // The last-move switch changed (to be remembered between runs).
  void showLastMoveChanged(bool show);
  // The results book's switch changed (to be remembered between runs).
  void resultsBookChanged(bool on);
  // The added view switches changed (to be remembered between runs).
  void animateMovesChanged(bool on);
  void showStatusLineChanged(bool show);
  // The scores switch changed (to be remembered between runs).
  void showMoveScoresChanged(bool show);
  // A new game has started: whatever looks at the old one stops.
  void newGameStarted();
  // The scores of the position on the board are drawn.
  void moveScoresShown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RunComputerTurn();
  void OnSearchResult(int square);
  void OnAnimationFinished();
  void OnHintResult(int square, int generation);
  void DropHint();
  void UpdateMoveScores();
  void DropMoveScores();
  void OnMoveScores(int generation, const PositionValues& values);
  // Draws the frame and shows it now, without the end-of-game test of Game::Repaint.
  void ShowFrame();
  void DrawFrame();
  // Makes the back buffer and the marker anew for the current device pixel ratio.
  void MatchDevicePixelRatio();

  SearchWorker worker_;
  BoardPlacement placement_;
  // The screen's device pixel ratio that the back buffer was made for.
  qreal screenRatio_ = 0;
  QImage backBuffer_;
  QImage markerBitmap_;
  Game game_;
  PlayMarks marks_;
  FinishedGamesRecord finishedGames_;
  bool closing_ = false;
  bool painted_ = false;
  bool showLastMove_ = false;
  bool showStatusLine_ = false;
  bool animateMoves_ = false;
  FlipAnimation animation_;
  // What waits for the animation to end: the computer's turn, or its searched square.
  bool computerTurnWaiting_ = false;
  std::optional<int> searchResultWaiting_;
  std::optional<GameOver> result_;
  std::filesystem::path interruptedGameFile_;
  // Where the keyboard cursor is, and whether it is drawn; it starts on d4.
  int cursorSquare_ = kStartCursorSquare;
  bool cursorShown_ = false;
  static constexpr int kStartCursorSquare = 27;
  QString fileNotice_;
  std::string fileNoticeDetail_;
  // A hint search is on the worker; its result counts only for this generation, which
  // every move, take-back and new game advances.
  bool hintSearching_ = false;
  int hintGeneration_ = 0;
  bool showMoveScores_ = false;
  std::vector<SquareScore> moveScores_;
  // Scores count only for this generation, which every move, take-back and new game
  // advances.
  int scoresGeneration_ = 0;
  // Made at the first use; used only by the job on scoresThread_.
  std::unique_ptr<PositionAnalyst> scoresAnalyst_;
  AnalystMaker makeScoresAnalyst_ = MakeReviewAnalyst;
  // Last: stopped and joined before anything its job uses is destroyed.
  AnalysisThread scoresThread_;
};

}  // namespace reversi::ui
