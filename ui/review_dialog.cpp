// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/review_dialog.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/board_text.h"

namespace reversi::ui {
namespace {

// A pass (kNoMove) is shown as the word for a pass; any other square is shown by its board name.
QString MoveText(int square) {
  return square == kNoMove ? ReviewDialog::tr("パス") : QString::fromStdString(SquareName(square));
}

// The graph's vertical range: the largest value met, rounded up to a multiple of 16.
int ValueRange(const GameReview& review) {
  int largest = 16;
  for (const ReviewedTurn& turn : review.turns)
    largest = std::max(largest, std::abs(turn.BlackValueAfter()));
  // The range never drops below 16 and never goes above 64. For example, a largest value of 23
  // gives (23 + 15) / 16 * 16 = 32, so the graph spans -32 to +32.
  return std::min(64, (largest + 15) / 16 * 16);
}

// Used only for the squares of ReviewBoard.
const QColor kBoardGreen(0, 128, 0);

}  // namespace

ReviewGraph::ReviewGraph(QWidget* parent) : QWidget(parent) {
  setMinimumSize(300, 160);
}

// Only the pointer is kept, so the review must outlive the graph's use of it. The costly turns are
// indexes into review->turns and are drawn red and larger.
void ReviewGraph::SetReview(const GameReview* review, std::vector<int> costlyTurns) {
  review_ = review;
  costlyTurns_ = std::move(costlyTurns);
  update();
}

// Any index is stored. A value outside the turns, such as -1, draws no selection line.
void ReviewGraph::SetSelected(int turnIndex) {
  selected_ = turnIndex;
  update();
}

// The left margin of 44 pixels holds the value labels, and the right margin is 10. The bottom
// margin of 34 holds the turn numbers and the axis name. The area stays at least 10 x 10 however
// small the widget gets.
QRectF ReviewGraph::PlotArea() const {
  return QRectF(44, 10, std::max(10, width() - 54), std::max(10, height() - 44));
}

// This needs a review and an index within its turns. The turns are spread evenly from the left
// edge to the right edge. For example, with 5 turns the divisor is 4 and turn 2 sits at half
// width. With a single turn the divisor is held at 1, so there is no division by zero. The value
// +range maps to the top edge, 0 to the middle and -range to the bottom edge.
QPointF ReviewGraph::PointOf(std::size_t turnIndex) const {
  const QRectF area = PlotArea();
  const double turns = static_cast<double>(std::max<std::size_t>(review_->turns.size(), 2) - 1);
  const int range = ValueRange(*review_);
  const double value = review_->turns[turnIndex].BlackValueAfter();
  return {area.left() + area.width() * static_cast<double>(turnIndex) / turns,
          area.center().y() - area.height() / 2 * value / range};
}

void ReviewGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(rect(), palette().base());
  const QRectF area = PlotArea();
  PaintAxes(painter, area);
  // The frame and axis names are drawn even before the analysis has finished.
  if (review_ == nullptr || review_->turns.empty()) return;
  PaintValues(painter, area);
}

void ReviewGraph::PaintAxes(QPainter& painter, const QRectF& area) const {
  const QColor text = palette().text().color();
  painter.setPen(QPen(text, 1));
  painter.drawRect(area);
  // The axis labels.
  painter.drawText(QRectF(area.left(), area.bottom() + 14, area.width(), 18), Qt::AlignCenter,
                   tr("手数"));
  painter.save();
  painter.translate(12, area.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-area.height() / 2, -8, area.height(), 16), Qt::AlignCenter,
                   tr("黒の石差"));
  painter.restore();
  // Everything below reads the review through ValueRange and PointOf.
  if (review_ == nullptr || review_->turns.empty()) return;

  const int range = ValueRange(*review_);
  painter.setPen(QPen(text, 1, Qt::DotLine));
  painter.drawLine(QPointF(area.left(), area.center().y()),
                   QPointF(area.right(), area.center().y()));
  painter.setPen(text);
  for (const int value : {range, 0, -range}) {
    const double y = area.center().y() - area.height() / 2 * value / range;
    painter.drawText(QRectF(0, y - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
                     value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value));
  }
  const std::size_t count = review_->turns.size();
  // These label the first, middle and last turns by their game numbers. With one turn, all three
  // labels fall on the same point.
  for (const std::size_t turn : {std::size_t{0}, count / 2, count - 1}) {
    const QPointF at = PointOf(turn);
    painter.drawText(QRectF(at.x() - 20, area.bottom() + 1, 40, 14), Qt::AlignCenter,
                     QString::number(review_->turns[turn].number));
  }
}

void ReviewGraph::PaintValues(QPainter& painter, const QRectF& area) const {
  const QColor text = palette().text().color();
  const std::size_t count = review_->turns.size();
  QPainterPath line;
  for (std::size_t i = 0; i < count; ++i) {
    if (i == 0) {
      line.moveTo(PointOf(i));
    } else {
      line.lineTo(PointOf(i));
    }
  }
  painter.setPen(QPen(QColor(40, 90, 200), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
  for (std::size_t i = 0; i < count; ++i) {
    const ReviewedTurn& turn = review_->turns[i];
    // The search is linear, over a list of at most kWorstListed entries.
    const bool costly = std::find(costlyTurns_.begin(), costlyTurns_.end(), static_cast<int>(i)) !=
                        costlyTurns_.end();
    const QColor colour = costly ? QColor(210, 30, 30) : QColor(40, 90, 200);
    painter.setPen(QPen(colour, 1.5));
    // A filled dot marks a turn whose value is exact; a hollow dot marks one that is not.
    painter.setBrush(turn.exact ? QBrush(colour) : QBrush(palette().base()));
    const double radius = costly ? 4.5 : 3;
    painter.drawEllipse(PointOf(i), radius, radius);
  }
  if (selected_ >= 0 && static_cast<std::size_t>(selected_) < count) {
    const QPointF at = PointOf(static_cast<std::size_t>(selected_));
    painter.setPen(QPen(text, 1, Qt::DashLine));
    painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
  }
}

void ReviewGraph::mousePressEvent(QMouseEvent* event) {
  if (review_ == nullptr || review_->turns.empty()) return;
  const QRectF area = PlotArea();
  const double turns = static_cast<double>(std::max<std::size_t>(review_->turns.size(), 2) - 1);
  // This inverts PointOf's x. For example, with 5 turns a click at 60% of the width gives 2.4,
  // which rounds to turn 2. The clamp makes clicks in the margins pick the first or last turn.
  const double at = (event->position().x() - area.left()) / area.width() * turns;
  const int index =
      std::clamp(static_cast<int>(std::lround(at)), 0, static_cast<int>(review_->turns.size()) - 1);
  SetSelected(index);
  // The dialog connects this signal to SelectTurn, which updates the board and the text below it.
  emit turnSelected(index);
}

ReviewBoard::ReviewBoard(QWidget* parent) : QWidget(parent) {
  setMinimumSize(160, 160);
}

void ReviewBoard::SetTurn(const ReviewedTurn* turn) {
  turn_ = turn;
  update();
}

void ReviewBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The board is square, taking the smaller side of the widget, and sits at the top left.
  const double side = std::min(width(), height());
  const double cell = side / 8;
  painter.fillRect(QRectF(0, 0, side, side), kBoardGreen);
  painter.setPen(QPen(Qt::black, 1));
  for (int i = 0; i <= 8; ++i) {
    painter.drawLine(QPointF(i * cell, 0), QPointF(i * cell, side));
    painter.drawLine(QPointF(0, i * cell), QPointF(side, i * cell));
  }
  if (turn_ == nullptr) return;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The position shown is the one before the move, so both rings mark empty squares.
      const int colour = turn_->before.At(x, y);
      if (colour == kEmpty) continue;
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(colour == kBlack ? Qt::black : Qt::white);
      painter.drawEllipse(QPointF((x + 0.5) * cell, (y + 0.5) * cell), cell * 0.4, cell * 0.4);
    }
  }
  // A pass has no square and gets no ring. Square numbers run row by row: x is the square mod 8
  // and y is the square divided by 8.
  const auto ring = [&](int square, const QColor& colour, double size) {
    if (square == kNoMove) return;
    painter.setPen(QPen(colour, std::max(2.0, cell / 10)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF((square % 8 + 0.5) * cell, (square / 8 + 0.5) * cell), cell * size,
                        cell * size);
  };
  // The best move gets the wider blue ring and the played move a smaller red one, so both show
  // when they are the same square.
  ring(turn_->best, QColor(60, 140, 255), 0.38);
  ring(turn_->square, QColor(230, 40, 40), 0.26);
}

ReviewDialog::ReviewDialog(const TranscriptGame& game, int humanColour,
                           std::unique_ptr<PositionAnalyst> analyst, QWidget* parent)
    : QDialog(parent), humanColour_(humanColour), analyst_(std::move(analyst)) {
  setWindowTitle(tr("対局の振り返り"));
  setModal(false);
  graph_ = new ReviewGraph(this);
  board_ = new ReviewBoard(this);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({tr("手"), tr("打った手"), tr("最善手"), tr("損失")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  totals_ = new QLabel(this);
  selection_ = new QLabel(this);
  progress_ = new QProgressBar(this);
  // This is only a first guess: OnProgress resets the maximum from the total the analysis reports.
  progress_->setRange(0, static_cast<int>(game.turns.size()));
  progress_->setFormat(tr("解析中… %p%"));

  auto* lower = new QHBoxLayout;
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(new QLabel(tr("損失の大きかったあなたの手:"), this));
  listColumn->addWidget(list_);
  listColumn->addWidget(totals_);
  lower->addLayout(listColumn, 3);
  auto* boardColumn = new QVBoxLayout;
  boardColumn->addWidget(board_, 1);
  boardColumn->addWidget(selection_);
  lower->addLayout(boardColumn, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(graph_, 1);
  layout->addWidget(progress_);
  layout->addLayout(lower, 1);
  resize(560, 520);

  connect(graph_, &ReviewGraph::turnSelected, this, &ReviewDialog::SelectTurn);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr) SelectTurn(item->data(0, Qt::UserRole).toInt());
  });

  PositionAnalyst* valuer = analyst_.get();
  // The game is copied into the job. The analyst stays owned by analyst_, and the destructor stops
  // thread_ before the members go. Progress and the finished review reach the UI thread only
  // through queued calls. The shared pointer lets the finished review be copied into the queued
  // lambda.
  thread_.Start([this, game, valuer](const std::atomic<bool>& stop) {
    auto review =
        std::make_shared<GameReview>(ReviewGame(game, *valuer, stop, [this](int done, int total) {
          QMetaObject::invokeMethod(
              this, [this, done, total] { OnProgress(done, total); }, Qt::QueuedConnection);
        }));
    // A stopped review is never shown, so the progress bar keeps the text that StopAnalysis set.
    if (review->stopped) return;
    QMetaObject::invokeMethod(
        this, [this, review] { OnFinished(review); }, Qt::QueuedConnection);
  });
}

// The job uses this dialog and its analyst, so it must be stopped before they are destroyed.
ReviewDialog::~ReviewDialog() {
  thread_.Stop();
}

void ReviewDialog::StopAnalysis() {
  thread_.Stop();
  // Once a review has arrived the bar is already hidden, so the text changes only while the
  // analysis is still running.
  if (!review_) progress_->setFormat(tr("中断しました"));
}

void ReviewDialog::closeEvent(QCloseEvent* event) {
  StopAnalysis();
  event->accept();
}

void ReviewDialog::OnProgress(int done, int total) {
  progress_->setMaximum(total);
  progress_->setValue(done);
}

void ReviewDialog::OnFinished(std::shared_ptr<GameReview> review) {
  review_ = std::move(review);
  progress_->hide();
  // Only the human's turns are listed. A turn's number minus 1 is taken as its place in
  // review_->turns, and that value is used for both the graph and the list.
  worst_ = review_->Worst(humanColour_, kWorstListed);
  std::vector<int> costly;
  for (const ReviewedTurn* turn : worst_) {
    const int index = turn->number - 1;
    costly.push_back(index);
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, QString::number(turn->number));
    item->setText(1, MoveText(turn->square));
    item->setText(2, MoveText(turn->best));
    item->setText(3, tr("%1石").arg(turn->loss));
    // The index is read back by the currentItemChanged handler to select the turn.
    item->setData(0, Qt::UserRole, index);
  }
  graph_->SetReview(review_.get(), costly);
  totals_->setText(
      tr("失った石の合計: 黒 %1 / 白 %2").arg(review_->lossBlack).arg(review_->lossWhite));
  if (!worst_.empty()) {
    // Making the first item current fires currentItemChanged, which selects that turn. With no
    // costly turns listed, the first turn is shown instead.
    list_->setCurrentItem(list_->topLevelItem(0));
  } else if (!review_->turns.empty()) {
    SelectTurn(0);
  }
  emit reviewFinished();
}

void ReviewDialog::SelectTurn(int turnIndex) {
  // Selections that arrive before the review, or that fall outside its turns, are ignored.
  if (!review_ || turnIndex < 0 || static_cast<std::size_t>(turnIndex) >= review_->turns.size())
    return;
  const ReviewedTurn& turn = review_->turns[static_cast<std::size_t>(turnIndex)];
  graph_->SetSelected(turnIndex);
  // The board keeps a pointer into review_->turns, which stays valid for as long as review_ holds
  // the review.
  board_->SetTurn(&turn);
  selection_->setText(tr("%1手目 %2: %3 (%4) 最善 %5 (%6)")
                          .arg(turn.number)
                          .arg(turn.colour == kBlack ? tr("黒") : tr("白"))
                          .arg(MoveText(turn.square))
                          .arg(turn.value)
                          .arg(MoveText(turn.best))
                          .arg(turn.bestValue));
}

}  // namespace reversi::ui
