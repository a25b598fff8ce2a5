// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the window as a player does in the Qt tests: clicks on legal squares, whole
// games to their end, result boxes closed as they appear.
#pragma once

#include <functional>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/qv_reversi_view.h"

namespace reversi::ui {

// What a modal box showed before the helper closed it.
struct SeenBox {
  QString title;
  QString text;
  bool hasIcon = true;
};

// Closes the result boxes as they appear, remembering each, and runs `onOpen` while a
// box is open.
class ResultBoxCloser : public QObject {
 public:
  explicit ResultBoxCloser(std::function<void()> onOpen = {}) : onOpen_(std::move(onOpen)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ResultBoxCloser::CloseOpenBox);
    timer_.start();
  }
  std::vector<SeenBox> seen;

 private:
  void CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.push_back({box->windowTitle(), box->text(), box->icon() != QMessageBox::NoIcon});
    if (onOpen_) onOpen_();
    box->button(QMessageBox::Ok)->click();
  }
  QTimer timer_;
  std::function<void()> onOpen_;
};

// Clicks the first square where the human may move; false when there is none.
inline bool ClickFirstLegalSquare(CQvReversiView& view) {
  const Board& board = view.game().state().board;
  for (int square = 0; square < kSquares; ++square) {
    const int x = square % 8;
    const int y = square / 8;
    if (board.IsLegalMove(x, y) == 1) {
      QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(x * 50 + 25, y * 50 + 25));
      return true;
    }
  }
  return false;
}

// Plays the human's side with the mouse until the game is over.
inline void PlayToTheEnd(CQvReversiView& view) {
  const Game& game = view.game();
  for (int turn = 0; turn < 100 && game.state().gameActive; ++turn) {
    QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
    if (!game.state().gameActive) break;
    QVERIFY(ClickFirstLegalSquare(view));
  }
  QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
  QCOMPARE(game.state().gameActive, false);
}

}  // namespace reversi::ui
