// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qv_reversi_view.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>

#include "engine/pattern_weights_file.h"
#include "game/levels.h"
#include "game/results_recorder.h"
#include "game/saved_game_file.h"
#include "game/transcript.h"
#include "ui/app_identity.h"
#include "ui/board_geometry.h"
#include "ui/board_painter.h"
#include "ui/board_scale.h"
#include "ui/book_notice_text.h"
#include "ui/data_folder.h"
#include "ui/library_texts.h"
#include "ui/marker_bitmap.h"

namespace reversi::ui {

CQvReversiView::CQvReversiView(LearningStore& store, Searcher& searcher, QWidget* parent)
    : QWidget(parent),
      worker_(searcher),
      game_(*this, store),
      marks_(game_),
      finishedGames_(game_, FinishedGamesFile(store.directory())),
      interruptedGameFile_(InterruptedGameFile(store.directory())) {
  // The designed size to start with; the board grows and shrinks with the window.
  setMinimumSize(kBoardPixels / 2, kBoardPixels / 2);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The arrow keys and Return reach the board; nothing is drawn for the focus.
  setFocusPolicy(Qt::StrongFocus);
  game_.AddObserver(marks_);
  // Before the view, which reads whether the record kept the game.
  game_.AddObserver(finishedGames_);
  game_.AddObserver(*this);
  connect(&animation_, &FlipAnimation::frameDue, this, &CQvReversiView::ShowFrame);
  connect(&animation_, &FlipAnimation::finished, this, &CQvReversiView::OnAnimationFinished);
  MatchDevicePixelRatio();
}

CQvReversiView::~CQvReversiView() {
  Shutdown();
}

void CQvReversiView::Shutdown() {
  if (closing_) return;
  closing_ = true;
  worker_.Stop();
  animation_.Finish();
  KeepGameInProgress();
  scoresThread_.Stop();
}

void CQvReversiView::NewGameAsBlack() {
  KeepGameInProgress();
  game_.NewGameAsBlack();
  emit gameStateChanged();
}

void CQvReversiView::NewGameAsWhite() {
  KeepGameInProgress();
  game_.NewGameAsWhite();
  emit gameStateChanged();
}

void CQvReversiView::KeepGameInProgress() {
  if (const std::optional<SavedGame> saved = game_.InterruptedGame())
    KeepInterruptedGame(interruptedGameFile_, *saved);
}

bool CQvReversiView::CanResumeGame() const {
  return !game_.computerBusy() && !closing_ && HasInterruptedGame(interruptedGameFile_);
}

void CQvReversiView::ResumeGame() {
  if (!CanResumeGame()) return;
  const LoadedGame loaded = LoadInterruptedGame(interruptedGameFile_);
  if (loaded.status != LoadedGame::Status::kLoaded) {
    if (loaded.status == LoadedGame::Status::kSetAside) {
      const QString text =
          loaded.setAsideAs.empty()
              ? tr("中断した対局のファイルが壊れているか、このゲームのものではないため、"
                   "再開できません。ファイルは削除しました。")
              : tr("中断した対局のファイルが壊れているか、このゲームのものではないため、"
                   "再開できません。ファイルは %1 に移しました。")
                    .arg(QFile::decodeName(loaded.setAsideAs.c_str()));
      // The player asked for the game: the answer is a box, not a note in the title.
      QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppName), text, QMessageBox::Ok,
                      window());
      box.button(QMessageBox::Ok)->setText(tr("OK"));
      box.exec();
    }
    emit gameStateChanged();
    return;
  }
  // The game on the board now takes the kept one's place, as a new game would.
  if (game_.InterruptedGame()) {
    KeepGameInProgress();
  } else {
    ForgetInterruptedGame(interruptedGameFile_);
  }
  const bool useResultsBook = game_.state().useResultsBook;
  game_.ResumeGame(*loaded.game);
  if (useResultsBook != game_.state().useResultsBook)
    emit resultsBookChanged(game_.state().useResultsBook);
  emit gameStateChanged();
}

void CQvReversiView::ToggleAnimateMoves() {
  SetAnimateMoves(!animateMoves_);
}

void CQvReversiView::SetAnimateMoves(bool on) {
  if (on == animateMoves_) return;
  animateMoves_ = on;
  if (!on) animation_.Finish();
  emit animateMovesChanged(on);
  emit gameStateChanged();
}

void CQvReversiView::ToggleShowStatusLine() {
  SetShowStatusLine(!showStatusLine_);
}

void CQvReversiView::SetShowStatusLine(bool show) {
  if (show == showStatusLine_) return;
  showStatusLine_ = show;
  emit showStatusLineChanged(show);
  emit gameStateChanged();
}

StatusFacts CQvReversiView::statusFacts() const {
  const GameState& state = game_.state();
  StatusFacts facts;
  facts.humanColour = state.HumanColour();
  facts.gameActive = state.gameActive;
  facts.humanToMove = state.HumanToMove() && !game_.computerBusy();
  facts.thinking = game_.computerBusy();
  facts.blackDiscs = state.board.CountDiscs(kBlack);
  facts.whiteDiscs = state.board.CountDiscs(kWhite);
  facts.level = game_.settings().searchDepth;
  facts.humanPasses = marks_.humanPasses();
  facts.computerPasses = marks_.computerPasses();
  facts.result = result_;
  return facts;
}

void CQvReversiView::SetLevel(int level) {
  game_.SetLevel(level);
  emit gameStateChanged();
  std::string error;
  if (level == kLearnedLevel && SharedPatternWeights(&error) == nullptr) {
    // The level still plays: Level 9's search takes its place.
    ShowNotice(tr("学習した評価の重みファイルが使えません。レベル10はレベル9の探索で打ちます。\n%1")
                   .arg(QString::fromStdString(error))
                   .toStdString());
  }
}

void CQvReversiView::ToggleUseLearned() {
  game_.ToggleUseLearned();
  emit gameStateChanged();
}

void CQvReversiView::ToggleWriteLearned() {
  game_.ToggleWriteLearned();
  emit gameStateChanged();
}

void CQvReversiView::ToggleShowLegalMoves() {
  game_.ToggleShowLegalMoves();
  emit gameStateChanged();
}

void CQvReversiView::ToggleShowLearnedMove() {
  game_.ToggleShowLearnedMove();
  emit gameStateChanged();
}

void CQvReversiView::ToggleResultsBook() {
  game_.ToggleResultsBook();
  emit resultsBookChanged(game_.state().useResultsBook);
  emit gameStateChanged();
}

void CQvReversiView::SetResultsBook(bool on) {
  if (on != game_.state().useResultsBook) ToggleResultsBook();
}

void CQvReversiView::ShowNotice(const std::string& text) {
  SetFileNotice(BookNoticeTitle(), text);
}

void CQvReversiView::ShowBookTrouble(BookTrouble trouble, const std::string& text) {
  SetFileNotice(BookTroubleTitle(trouble), text);
}

void CQvReversiView::SetFileNotice(const QString& title, const std::string& detail) {
  fileNotice_ = title;
  fileNoticeDetail_ = detail;
  emit gameStateChanged();
}

void CQvReversiView::TakeBack() {
  game_.TakeBack();
  emit gameStateChanged();
}

void CQvReversiView::Redo() {
  game_.Redo();
  emit gameStateChanged();
}

void CQvReversiView::ToggleShowLastMove() {
  SetShowLastMove(!showLastMove_);
}

void CQvReversiView::SetShowLastMove(bool show) {
  if (show == showLastMove_) return;
  showLastMove_ = show;
  ShowFrame();
  emit showLastMoveChanged(show);
  emit gameStateChanged();
}

bool CQvReversiView::CanShowHint() const {
  const GameState& state = game_.state();
  return state.gameActive && !game_.computerBusy() && state.HumanToMove() &&
         state.board.HasLegalMove() && !hintSearching_ && !marks_.hint() && !closing_;
}

void CQvReversiView::ShowHint() {
  if (!CanShowHint()) return;
  const SearchRequest request = MakeHintRequest(game_.state(), game_.settings());
  hintSearching_ = true;
  const int generation = hintGeneration_;
  // Without a thread the worker searches here; the hint still comes through the queue.
  worker_.Start(request, [this, generation](const SearchResult& result) {
    QMetaObject::invokeMethod(
        this, [this, square = result.square, generation] { OnHintResult(square, generation); },
        Qt::QueuedConnection);
  });
  emit gameStateChanged();
}

void CQvReversiView::OnHintResult(int square, int generation) {
  // A hint dropped since: its worker was stopped and joined then, and the worker may now be
  // searching the computer's move, which must not be waited for here.
  if (generation != hintGeneration_) return;
  worker_.Join();
  hintSearching_ = false;
  if (closing_) return;
  if (IsSquareNumber(square)) marks_.SetHint(square);
  ShowFrame();
  emit gameStateChanged();
}

void CQvReversiView::DropHint() {
  ++hintGeneration_;
  if (!hintSearching_) return;
  // Stopped now, so that the computer's search that may follow finds the worker free.
  worker_.Stop();
  hintSearching_ = false;
}

void CQvReversiView::CopyTranscript() const {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Transcript(game_.moves())));
}

void CQvReversiView::OnNewGame() {
  DropHint();
  animation_.Finish();
  result_.reset();
  cursorShown_ = false;
  cursorSquare_ = kStartCursorSquare;
  DropMoveScores();
  emit newGameStarted();
}

void CQvReversiView::OnMovePlayed(const MovePlayed&) {
  DropHint();
  if (animateMoves_ && !closing_ && !game_.moves().empty())
    animation_.Start(game_.moves().back().before, game_.state().board);
  DropMoveScores();
}

// A position that jumps ends any move still turning over: its discs belong to the old one.
void CQvReversiView::OnTakeBack(int) {
  DropHint();
  animation_.Finish();
  DropMoveScores();
}

void CQvReversiView::OnRedo(int) {
  DropHint();
  animation_.Finish();
  DropMoveScores();
}

void CQvReversiView::OnGameResumed(int) {
  DropHint();
  animation_.Finish();
  DropMoveScores();
}

void CQvReversiView::ToggleShowMoveScores() {
  SetShowMoveScores(!showMoveScores_);
}

void CQvReversiView::SetShowMoveScores(bool show) {
  if (show == showMoveScores_) return;
  showMoveScores_ = show;
  if (!show) DropMoveScores();
  ShowFrame();
  UpdateMoveScores();
  emit showMoveScoresChanged(show);
  emit gameStateChanged();
}

void CQvReversiView::DropMoveScores() {
  ++scoresGeneration_;
  scoresThread_.Stop();
  moveScores_.clear();
}

void CQvReversiView::UpdateMoveScores() {
  const GameState& state = game_.state();
  if (!showMoveScores_ || closing_ || !moveScores_.empty() || scoresThread_.running()) return;
  if (!state.gameActive || !state.HumanToMove() || game_.computerBusy() ||
      !state.board.HasLegalMove()) {
    return;
  }
  if (!scoresAnalyst_) scoresAnalyst_ = makeScoresAnalyst_();
  const int generation = scoresGeneration_;
  const Board board = state.board;
  PositionAnalyst* analyst = scoresAnalyst_.get();
  scoresThread_.Start([this, generation, board, analyst](const std::atomic<bool>& stop) {
    const PositionValues values = analyst->Analyse(board, stop);
    if (values.stopped) return;
    QMetaObject::invokeMethod(
        this, [this, generation, values] { OnMoveScores(generation, values); },
        Qt::QueuedConnection);
  });
}

void CQvReversiView::OnMoveScores(int generation, const PositionValues& values) {
  if (generation != scoresGeneration_ || closing_ || !showMoveScores_) return;
  // The job has handed its result over and is returning.
  scoresThread_.Stop();
  moveScores_.clear();
  for (const MoveValue& move : values.moves)
    moveScores_.push_back({move.square, move.value, values.exact});
  ShowFrame();
  emit moveScoresShown();
}

void CQvReversiView::OnGameOver(const GameOver& over) {
  result_ = over;
  // A record that could not be written is skipped, and the title says so.
  if (!finishedGames_.lastGameKept()) {
    SetFileNotice(FinishedGamesRefusedTitle(),
                  "The game was not added to " + finishedGames_.file().string() +
                      ": it is not a regular file of one link, or it cannot be written.");
    return;
  }
  // The book's recorder hears of the game's end first: a game recorded again ends the
  // notice of an earlier one that was not.
  const BookRecordTally& book = game_.bookRecords();
  if (!fileNotice_.isEmpty() && book.recorded > 0 && book.lastTrouble == BookTrouble::kNone)
    SetFileNotice(QString(), std::string());
}

void CQvReversiView::MatchDevicePixelRatio() {
  screenRatio_ = devicePixelRatioF();
  backBuffer_ = MakeScaledBackBuffer(screenRatio_, placement_.side);
  markerBitmap_ = MakeMarkerBitmap(backBuffer_.devicePixelRatio());
  DrawFrame();
}

QSize CQvReversiView::sizeHint() const {
  return QSize(kBoardPixels, kBoardPixels);
}

void CQvReversiView::resizeEvent(QResizeEvent*) {
  const BoardPlacement placement = PlaceBoard(width(), height());
  if (placement == placement_) return;
  const bool rescale = placement.side != placement_.side;
  placement_ = placement;
  if (rescale) MatchDevicePixelRatio();
}

void CQvReversiView::DrawFrame() {
  const GameState& state = game_.state();
  std::optional<int> marker;
  if (ShowsLearnedMarker(state)) marker = game_.LearnedMoveForHuman();
  BoardOverlays overlays;
  if (showLastMove_) overlays.lastMove = marks_.lastMove();
  overlays.hint = marks_.hint();
  overlays.cursor = cursor();
  overlays.flipping = animation_.Discs();
  DrawBoardFrame(backBuffer_, state, marker, markerBitmap_, overlays);
  // Nothing more is drawn with the switch off: the designed frame.
  if (showMoveScores_) DrawMoveScores(backBuffer_, moveScores_);
}

void CQvReversiView::Repaint() {
  ShowFrame();
  // Once the turn that repainted is over: the player's turn may have begun.
  if (showMoveScores_) QTimer::singleShot(0, this, &CQvReversiView::UpdateMoveScores);
}

void CQvReversiView::ShowFrame() {
  DrawFrame();
  // Shown now, not at the next paint: each move of a chain of computer moves is seen.
  repaint();
}

void CQvReversiView::ShowResult(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppName), TranslateLibraryText(text),
                  QMessageBox::Ok, window());
  box.button(QMessageBox::Ok)->setText(tr("OK"));
  box.exec();
}

void CQvReversiView::ScheduleComputerTurn() {
  // From the event loop, so that the click or command that started the turn returns first.
  QTimer::singleShot(0, this, &CQvReversiView::RunComputerTurn);
}

void CQvReversiView::RunComputerTurn() {
  if (closing_) return;
  if (animation_.running()) {
    // The player's move is seen turning over before the computer answers it.
    computerTurnWaiting_ = true;
    return;
  }
  game_.RunComputerTurn();
  emit gameStateChanged();
}

void CQvReversiView::RequestSearch(const SearchRequest& request) {
  if (closing_) return;
  // Without a thread the worker searches here rather than leave the computer stuck on its
  // move; the square comes back through the queue all the same.
  worker_.Start(request, [this](const SearchResult& result) {
    // Hand the square to the UI thread. The call is dropped if the view is gone by then.
    QMetaObject::invokeMethod(
        this, [this, square = result.square] { OnSearchResult(square); }, Qt::QueuedConnection);
  });
}

void CQvReversiView::OnSearchResult(int square) {
  worker_.Join();
  if (closing_) return;
  if (animation_.running()) {
    searchResultWaiting_ = square;
    return;
  }
  game_.OnSearchResult(square);
  emit gameStateChanged();
}

void CQvReversiView::OnAnimationFinished() {
  if (closing_) return;
  // The last frame: the position as it stands, no disc half turned.
  ShowFrame();
  // Carried on from the event loop, not from inside whatever finished the animation.
  if (computerTurnWaiting_) {
    computerTurnWaiting_ = false;
    QTimer::singleShot(0, this, &CQvReversiView::RunComputerTurn);
  } else if (searchResultWaiting_) {
    const int square = *searchResultWaiting_;
    searchResultWaiting_.reset();
    QTimer::singleShot(0, this, [this, square] {
      if (closing_) return;
      game_.OnSearchResult(square);
      emit gameStateChanged();
    });
  }
}

void CQvReversiView::paintEvent(QPaintEvent*) {
  // A window moved to a screen of another density gets a buffer of that density.
  if (screenRatio_ != devicePixelRatioF()) MatchDevicePixelRatio();
  QPainter painter(this);
  const QRect board(placement_.left, placement_.top, placement_.side, placement_.side);
  if (board != rect()) {
    // Around the board when the window is not square: the window's own background.
    const QRegion around = QRegion(rect()).subtracted(board);
    for (const QRect& part : around)
      painter.fillRect(part, palette().window());
  }
  if (placement_.side == kBoardPixels) {
    painter.drawImage(board.topLeft(), backBuffer_);
  } else {
    // The buffer has the board's device pixels, so this copies rather than stretches.
    painter.drawImage(QRectF(board), backBuffer_);
  }
  if (!painted_) {
    painted_ = true;
    emit firstFramePainted();
  }
}

void CQvReversiView::mousePressEvent(QMouseEvent* event) {
  // The mouse takes over from the keyboard: the cursor goes until the next arrow key.
  if (cursorShown_) {
    cursorShown_ = false;
    ShowFrame();
  }
  if (event->button() != Qt::LeftButton) return;
  // A click during an animation ends it and counts, as the player sees the board settled.
  animation_.Finish();
  const QPointF at = event->position();
  if (const std::optional<int> square = SquareAtViewPoint(placement_, at.x(), at.y())) {
    game_.OnSquareClicked(*square);
  }
  emit gameStateChanged();
}

void CQvReversiView::keyPressEvent(QKeyEvent* event) {
  int dx = 0;
  int dy = 0;
  bool play = false;
  switch (event->key()) {
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      play = true;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  animation_.Finish();
  if (!cursorShown_) {
    // The first key only shows the cursor: on d4 in a new game, else where it was left.
    cursorShown_ = true;
  } else if (play) {
    // The same way as a click on the square.
    game_.OnSquareClicked(cursorSquare_);
  } else {
    const int x = std::clamp(cursorSquare_ % 8 + dx, 0, kBoardSize - 1);
    const int y = std::clamp(cursorSquare_ / 8 + dy, 0, kBoardSize - 1);
    cursorSquare_ = SquareNumber(x, y);
  }
  ShowFrame();
  emit gameStateChanged();
}

}  // namespace reversi::ui
