// SPDX-License-Identifier: GPL-3.0-or-later
// The review of the game in the window: a graph of the game, the player's costliest moves
// and the position of any of them on a small board, valued on a thread of its own.
#pragma once

#include <memory>
#include <vector>

#include <QDialog>
#include <QWidget>

#include "game/game_review.h"
#include "ui/analysis_thread.h"

class QLabel;
class QPainter;
class QProgressBar;
class QTreeWidget;

namespace reversi::ui {

// Black's expected final disc difference after each turn, from the first turn to the last:
// exact values as filled dots, estimates as rings, the player's costly moves in red. Drawn
// with vector shapes in the widget's own size, so it stays crisp at any scale. A click
// selects the nearest turn.
class ReviewGraph : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewGraph(QWidget* parent);
  void SetReview(const GameReview* review, std::vector<int> costlyTurns);
  void SetSelected(int turnIndex);
  QSize sizeHint() const override { return {420, 200}; }

 signals:
  void turnSelected(int turnIndex);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRectF PlotArea() const;
  QPointF PointOf(std::size_t turnIndex) const;
  // The frame, the axes' names, the zero line and the values and turns along the axes.
  void PaintAxes(QPainter& painter, const QRectF& area) const;
  // The line of values, a dot per turn (filled where exact, red where costly) and the
  // selected turn.
  void PaintValues(QPainter& painter, const QRectF& area) const;

  const GameReview* review_ = nullptr;
  std::vector<int> costlyTurns_;
  int selected_ = -1;
};

// The position before a turn with the move played (red ring) and a best move (blue ring).
class ReviewBoard : public QWidget {
 public:
  explicit ReviewBoard(QWidget* parent);
  void SetTurn(const ReviewedTurn* turn);
  QSize sizeHint() const override { return {200, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ReviewedTurn* turn_ = nullptr;
};

// Non-modal. Reviews the game given when it opens; closing the dialog (or destroying it)
// stops the analysis and waits for it, so no thread outlives the dialog.
class ReviewDialog : public QDialog {
  Q_OBJECT

 public:
  // `humanColour`: whose moves the list shows.
  ReviewDialog(const TranscriptGame& game, int humanColour,
               std::unique_ptr<PositionAnalyst> analyst, QWidget* parent);
  ~ReviewDialog() override;

  // Stops the analysis at once (a new game in the window).
  void StopAnalysis();
  bool finished() const { return review_ != nullptr; }
  const GameReview* review() const { return review_.get(); }
  // The rows of the list: the player's costliest turns, worst first.
  const std::vector<const ReviewedTurn*>& worstTurns() const { return worst_; }
  bool analysing() const { return thread_.running() && !review_; }

  static constexpr std::size_t kWorstListed = 5;

 signals:
  void reviewFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnProgress(int done, int total);
  void OnFinished(std::shared_ptr<GameReview> review);
  void SelectTurn(int turnIndex);

  int humanColour_;
  std::unique_ptr<PositionAnalyst> analyst_;
  std::shared_ptr<GameReview> review_;
  std::vector<const ReviewedTurn*> worst_;
  ReviewGraph* graph_;
  ReviewBoard* board_;
  QTreeWidget* list_;
  QLabel* totals_;
  QLabel* selection_;
  QProgressBar* progress_;
  // Last member: destroyed first, so the job stops before what it uses goes.
  AnalysisThread thread_;
};

}  // namespace reversi::ui
