// SPDX-License-Identifier: GPL-3.0-or-later
// The review in the window: the dialog after a finished game with its graph and the
// player's costliest moves, stopped when closed or by a new game, and the scores of the
// legal squares on demand, drawn only while their switch is on.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include "engine/position_estimator.h"
#include "engine/searcher.h"
#include "game/levels.h"
#include "test_searchers.h"
#include "tests/support/slow_build.h"
#include "tests/support/temp_dir.h"
#include "ui/board_painter.h"
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/main_menu.h"
#include "ui/marker_bitmap.h"
#include "ui/qv_reversi_view.h"
#include "ui/review_dialog.h"
#include "window_driving.h"
#include "window_fixture.h"

namespace reversi::ui {
namespace {

// The frame as the design draws it for the view's state: no added marks.
QImage DesignedFrame(const CQvReversiView& view) {
  QImage frame = MakeBackBuffer(1.0);
  const GameState& state = view.game().state();
  std::optional<int> star;
  if (ShowsLearnedMarker(state)) star = view.game().LearnedMoveForHuman();
  DrawBoardFrame(frame, state, star, MakeMarkerBitmap());
  return frame;
}

// With REVERSI_SCREENSHOT_DIR set, the widget is saved there as NAME.png (for the docs).
void SaveScreenshot(QWidget& widget, const char* name) {
  const char* dir = std::getenv("REVERSI_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  widget.grab().save(QString::fromUtf8(dir) + '/' + QString::fromUtf8(name) + ".png");
}

// The tests value positions with a lighter analyst than the window's (lighter still in
// the sanitizer builds), except when they make the screenshots.
CMainFrame& Lighter(CMainFrame& frame) {
  if (std::getenv("REVERSI_SCREENSHOT_DIR") != nullptr) return frame;
  frame.SetAnalystMaker([] {
    return reversi::testing::kSlowBuild
               ? std::make_unique<PositionAnalyst>(2, 10, std::make_unique<SearchEstimator>(2))
               : std::make_unique<PositionAnalyst>(2, 14, std::make_unique<SearchEstimator>(4));
  });
  return frame;
}

}  // namespace

class GameReviewWindowTest : public QObject, private WindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartWindowTest(); }
  void cleanup() { FinishWindowTest(); }
  void menuItemsFollowTheDesignedOnes();
  void reviewOfAFinishedGameShowsTheGraphAndTheWorstMoves();
  void closingOrANewGameStopsTheReview();
  void scoresAppearOnlyWithTheirSwitch();
};

void GameReviewWindowTest::menuItemsFollowTheDesignedOnes() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  const QList<QAction*> menus = frame.menuBar()->actions();
  const QList<QAction*> game = menus[0]->menu()->actions();
  // The designed two, the added take-back, redo, transcript and resume, the review, the
  // separator, exit.
  QCOMPARE(game.size(), 9);
  QCOMPARE(game[6], frame.CommandAction(ID_GAME_REVIEW));
  QCOMPARE(game[6]->text(), QString::fromUtf8("対局の振り返り(&V)..."));
  QVERIFY(game[7]->isSeparator());
  const QList<QAction*> display = menus[2]->menu()->actions();
  QCOMPARE(display.last(), frame.CommandAction(ID_VIEW_MOVE_SCORES));
  QCOMPARE(display.last()->text(), QString::fromUtf8("全ての手の評価値(&E)"));
  QVERIFY(!display.last()->isChecked());
  // Nothing to review before the first move.
  QVERIFY(!frame.CommandAction(ID_GAME_REVIEW)->isEnabled());
}

void GameReviewWindowTest::reviewOfAFinishedGameShowsTheGraphAndTheWorstMoves() {
  CMainFrame& frame = Lighter(MakeFrame(MakeGameSearcher()));
  CQvReversiView& view = frame.view();
  view.SetLevel(3);
  ResultBoxCloser closer;
  view.NewGameAsBlack();
  PlayToTheEnd(view);
  frame.menu().UpdateCommandStates();
  QAction* review = frame.CommandAction(ID_GAME_REVIEW);
  QVERIFY(review->isEnabled());
  review->trigger();
  QPointer<ReviewDialog> dialog = frame.reviewDialog();
  QVERIFY(dialog != nullptr);
  QVERIFY(!dialog->isModal());
  QTRY_VERIFY_WITH_TIMEOUT(dialog->finished(), 120000);
  const GameReview& result = *dialog->review();
  QVERIFY(result.turns.size() >= view.game().moves().size());
  QVERIFY(result.turns.back().exact);
  // The list holds the player's costliest moves, worst first.
  const int human = view.game().state().HumanColour();
  QVERIFY(!dialog->worstTurns().empty());
  for (std::size_t i = 0; i < dialog->worstTurns().size(); ++i) {
    QCOMPARE(dialog->worstTurns()[i]->colour, human);
    QVERIFY(dialog->worstTurns()[i]->loss > 0);
    if (i > 0) QVERIFY(dialog->worstTurns()[i]->loss <= dialog->worstTurns()[i - 1]->loss);
  }
  SaveScreenshot(*dialog, "screenshot-review");
  dialog->close();
  QTRY_VERIFY(dialog == nullptr);
}

void GameReviewWindowTest::closingOrANewGameStopsTheReview() {
  CMainFrame& frame = Lighter(MakeFrame(std::make_unique<testing::FirstLegalSquare>()));
  CQvReversiView& view = frame.view();
  view.NewGameAsBlack();
  for (int move = 0; move < 6; ++move) {
    QTRY_VERIFY(!view.game().computerBusy());
    QVERIFY(ClickFirstLegalSquare(view));
  }
  QTRY_VERIFY(!view.game().computerBusy());
  // Closed while it works: the analysis stops and the dialog goes.
  frame.ShowReview();
  QPointer<ReviewDialog> first = frame.reviewDialog();
  QVERIFY(first != nullptr);
  first->close();
  QTRY_VERIFY(first == nullptr);
  // A new game closes the review of the old one.
  frame.ShowReview();
  QPointer<ReviewDialog> second = frame.reviewDialog();
  QVERIFY(second != nullptr);
  view.NewGameAsBlack();
  QTRY_VERIFY(second == nullptr);
}

void GameReviewWindowTest::scoresAppearOnlyWithTheirSwitch() {
  CMainFrame& frame = Lighter(MakeFrame(std::make_unique<testing::FirstLegalSquare>()));
  CQvReversiView& view = frame.view();
  view.NewGameAsBlack();
  QVERIFY(!view.showMoveScores());
  QCOMPARE(view.backBuffer(), DesignedFrame(view));
  frame.CommandAction(ID_VIEW_MOVE_SCORES)->trigger();
  QVERIFY(view.showMoveScores());
  QTRY_VERIFY_WITH_TIMEOUT(!view.moveScores().empty(), 30000);
  QCOMPARE(view.moveScores().size(), view.game().state().board.LegalSquares().size());
  QVERIFY(view.backBuffer() != DesignedFrame(view));
  SaveScreenshot(view, "screenshot-scores");
  // A move drops them; the player's next turn brings new ones.
  QVERIFY(ClickFirstLegalSquare(view));
  QTRY_VERIFY(!view.game().computerBusy());
  QTRY_VERIFY_WITH_TIMEOUT(!view.moveScores().empty(), 30000);
  // Off again: the designed frame, pixel for pixel.
  frame.CommandAction(ID_VIEW_MOVE_SCORES)->trigger();
  QVERIFY(view.moveScores().empty());
  QCOMPARE(view.backBuffer(), DesignedFrame(view));
}

}  // namespace reversi::ui

QTEST_MAIN(reversi::ui::GameReviewWindowTest)
#include "game_review_window_test.moc"
