// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qv_reversi_view.h"

#include <atomic>
#include <optional>

#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ui/app_identity.h"
#include "ui/board_geometry.h"
#include "ui/board_painter.h"
#include "ui/marker_bitmap.h"

namespace reversi::ui {

CQvReversiView::CQvReversiView(LearningStore& store, Searcher& searcher, QWidget* parent)
    : QWidget(parent), searcher_(searcher), worker_(searcher), game_(*this, store) {
  setFixedSize(kBoardPixels, kBoardPixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
  MatchDevicePixelRatio();
}

CQvReversiView::~CQvReversiView() {
  Shutdown();
}

void CQvReversiView::Shutdown() {
  closing_ = true;
  worker_.Stop();
}

void CQvReversiView::NewGameAsBlack() {
  game_.NewGameAsBlack();
  emit gameStateChanged();
}

void CQvReversiView::NewGameAsWhite() {
  game_.NewGameAsWhite();
  emit gameStateChanged();
}

void CQvReversiView::SetLevel(int level) {
  game_.SetLevel(level);
  emit gameStateChanged();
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

void CQvReversiView::MatchDevicePixelRatio() {
  const qreal ratio = devicePixelRatioF();
  backBuffer_ = MakeBackBuffer(ratio);
  markerBitmap_ = MakeMarkerBitmap(ratio);
  DrawFrame();
}

void CQvReversiView::DrawFrame() {
  const GameState& state = game_.state();
  std::optional<int> marker;
  if (ShowsLearnedMarker(state)) marker = game_.LearnedMoveForHuman();
  DrawBoardFrame(backBuffer_, state, marker, markerBitmap_);
}

void CQvReversiView::Repaint() {
  DrawFrame();
  // Shown now, not at the next paint: each move of a chain of computer moves is seen.
  repaint();
}

void CQvReversiView::ShowResult(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppName), QString::fromStdString(text),
                  QMessageBox::Ok, window());
  box.exec();
}

void CQvReversiView::ScheduleComputerTurn() {
  // From the event loop, so that the click or command that started the turn returns first.
  QTimer::singleShot(0, this, &CQvReversiView::RunComputerTurn);
}

void CQvReversiView::RunComputerTurn() {
  if (closing_) return;
  game_.RunComputerTurn();
  emit gameStateChanged();
}

void CQvReversiView::RequestSearch(const SearchRequest& request) {
  if (closing_) return;
  const bool started = worker_.Start(request, [this](const SearchResult& result) {
    // On the worker thread: hand the square to the UI thread. The call is dropped if the
    // view is gone by then.
    QMetaObject::invokeMethod(
        this, [this, square = result.square] { OnSearchResult(square); }, Qt::QueuedConnection);
  });
  if (started) return;
  // No thread to be had: search here rather than leave the computer stuck on its move.
  const std::atomic<bool> neverStop{false};
  game_.OnSearchResult(searcher_.Search(request, neverStop).square);
}

void CQvReversiView::OnSearchResult(int square) {
  worker_.Join();
  if (closing_) return;
  game_.OnSearchResult(square);
  emit gameStateChanged();
}

void CQvReversiView::paintEvent(QPaintEvent*) {
  // A window moved to a screen of another density gets a buffer of that density.
  if (backBuffer_.devicePixelRatio() != devicePixelRatioF()) MatchDevicePixelRatio();
  QPainter painter(this);
  painter.drawImage(0, 0, backBuffer_);
  if (!painted_) {
    painted_ = true;
    emit firstFramePainted();
  }
}

void CQvReversiView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (const std::optional<int> square = SquareAtPixel(at.x(), at.y())) {
    game_.OnSquareClicked(*square);
  }
  emit gameStateChanged();
}

}  // namespace reversi::ui
