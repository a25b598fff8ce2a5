// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learning_record_dialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/result_tally.h"
#include "ui/app_identity.h"

namespace reversi::ui {

std::vector<double> WinRatePoints(const std::vector<int>& results, int block) {
  std::vector<double> points;
  for (std::size_t first = 0; first < results.size(); first += static_cast<std::size_t>(block)) {
    const std::size_t end = std::min(results.size(), first + static_cast<std::size_t>(block));
    ResultTally tally;
    for (std::size_t i = first; i < end; ++i)
      tally.Add(results[i]);
    points.push_back(static_cast<double>(tally.won) / static_cast<double>(tally.games()));
  }
  return points;
}

WinRatePlot::WinRatePlot(std::vector<double> points, int games, int block, QWidget* parent)
    : QWidget(parent), points_(std::move(points)), games_(games), block_(block) {
  setObjectName(QStringLiteral("winRatePlot"));
  setFixedSize(360, 210);
}

int WinRatePlot::partialBlockGames() const {
  return block_ > 0 && games_ % block_ != 0 ? games_ % block_ : 0;
}

void WinRatePlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QFontMetrics metrics = painter.fontMetrics();
  const int line = metrics.height();
  // Room on the left for "100 %", below for the game numbers and the axis title, above for
  // the rate's title.
  const QRectF area = QRectF(rect()).adjusted(
      metrics.horizontalAdvance(QStringLiteral("100 %")) + 10, line + 8, -14, -(2 * line + 8));
  painter.setPen(Qt::black);
  painter.drawText(
      QRectF(0, 2, width(), line), Qt::AlignLeft,
      QCoreApplication::translate("reversi::ui::WinRatePlot", "コンピュータの勝率 (%)"));
  painter.drawText(QRectF(area.left(), height() - line - 2, area.width(), line), Qt::AlignHCenter,
                   QCoreApplication::translate("reversi::ui::WinRatePlot", "対局数"));
  for (const int percent : {0, 50, 100}) {
    const double y = area.bottom() - area.height() * percent / 100.0;
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, y - line / 2.0, area.left() - 6, line), Qt::AlignRight,
                     QStringLiteral("%1 %").arg(percent));
  }
  painter.drawLine(area.bottomLeft(), area.topLeft());
  if (points_.empty() || games_ <= 0) return;

  // Each point at the last game of its block, on a scale from 0 to the games played.
  const auto gamesAt = [this](std::size_t i) {
    return std::min(games_, static_cast<int>(i + 1) * block_);
  };
  const auto at = [&](std::size_t i) {
    return QPointF(area.left() + area.width() * gamesAt(i) / games_,
                   area.bottom() - area.height() * points_[i]);
  };
  painter.setPen(Qt::black);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const double x = at(i).x();
    painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
    const QString label = QString::number(gamesAt(i));
    painter.drawText(QRectF(x - 30, area.bottom() + 4, 60, line), Qt::AlignHCenter, label);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor green(0, 128, 0);
  const bool partial = partialBlockGames() != 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const bool last = i + 1 == points_.size();
    const bool hollow = last && partial;
    if (i > 0) {
      painter.setPen(QPen(green, 2, hollow ? Qt::DashLine : Qt::SolidLine));
      painter.drawLine(at(i - 1), at(i));
    }
    painter.setPen(QPen(green, 2));
    painter.setBrush(hollow ? QBrush(Qt::white) : QBrush(green));
    painter.drawEllipse(at(i), 3, 3);
  }
}

LearningRecordDialog::LearningRecordDialog(const BookSummary& summary, QWidget* parent,
                                           const QString& status)
    : QDialog(parent) {
  setWindowTitle(tr("学習の記録"));
  setModal(true);
  ResultTally tally;
  for (const int result : summary.results)
    tally.Add(result);
  const int games = tally.games();
  auto* text = new QLabel(this);
  text->setObjectName(QStringLiteral("recordText"));
  text->setTextFormat(Qt::PlainText);
  text->setText(games == 0 ? tr("まだ記録がありません。")
                           : tr("対局数 %1　勝ち %2　引き分け %3　負け %4\n"
                                "記録した局面 %5\n"
                                "コンピュータの勝率 (%6局ごと):")
                                 .arg(games)
                                 .arg(tally.won)
                                 .arg(tally.drawn)
                                 .arg(tally.lost)
                                 .arg(summary.positions)
                                 .arg(kWinRateBlock));
  auto* whose = new QLabel(this);
  whose->setObjectName(QStringLiteral("recordWhose"));
  whose->setTextFormat(Qt::PlainText);
  auto* plot =
      new WinRatePlot(WinRatePoints(summary.results, kWinRateBlock), games, kWinRateBlock, this);
  if (games != 0) {
    QString note = QCoreApplication::translate("reversi::ui::LearningRecordDialog",
                                               "勝ち・負けはコンピュータの成績です。");
    if (plot->partialBlockGames() != 0) {
      note += '\n' + QCoreApplication::translate("reversi::ui::LearningRecordDialog",
                                                 "白抜きの点は最後の%1局だけの勝率です。")
                         .arg(plot->partialBlockGames());
    }
    whose->setText(note);
  }
  whose->setVisible(games != 0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(whose);
  layout->addWidget(plot);
  if (!status.isEmpty()) {
    auto* problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("bookStatus"));
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->setText(status);
    layout->addWidget(problem);
  }
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace reversi::ui
