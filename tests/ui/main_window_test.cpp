// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as the user drives it: its frame, the menu with its checks and
// greying, clicks that play, the result box, the about box and closing mid-search.
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "core/board_text.h"
#include "engine/reference_search.h"
#include "test_searchers.h"
#include "tests/support/temp_dir.h"
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/main_menu.h"
#include "ui/qv_reversi_view.h"
#include "window_driving.h"
#include "window_fixture.h"

namespace reversi::ui {

class MainWindowTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowOpensWithA400PixelBoardAndMayGrow();
  void menuHasTheGamesTextsAndCommandNumbers();
  void menuStatesAtStartAndAfterLevels();
  void menuGreysGameCommandsWhileTheComputerThinks();
  void leftClickPlaysAndTheComputerAnswers();
  void otherButtonsAndBusyClicksDoNothing();
  void wholeGameEndsWithTheResultBox();
  void aboutBoxShowsNameVersionAndIcon();
  void exitItemClosesTheWindow();
  void closingMidSearchStopsTheWorkerPromptly();
  void closingDuringTheResultBoxStartsNoFurtherSearch();
  void closingDuringTheGamesDeepestSearchExitsPromptly();
  void aSecondWindowOnOneFolderSaysSoInItsTitleAndLearnsNothing();
};

void MainWindowTest::init() {
  StartWindowTest();
}

void MainWindowTest::cleanup() {
  FinishWindowTest();
}

void MainWindowTest::windowOpensWithA400PixelBoardAndMayGrow() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  QCOMPARE(frame.windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  QCOMPARE(frame.view().size(), QSize(400, 400));
  QCOMPARE(frame.view().geometry().size(), QSize(400, 400));
  // The board grows with the window, which may be maximised.
  QVERIFY(frame.maximumSize().width() > 400 && frame.maximumSize().height() > 419);
  const Qt::WindowFlags flags = frame.windowFlags();
  QVERIFY(flags & Qt::WindowMaximizeButtonHint);
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(flags & Qt::WindowTitleHint);
  QVERIFY(frame.findChild<QToolBar*>() == nullptr);
  QVERIFY(frame.findChild<QStatusBar*>() == nullptr);
  // The menu bar fits on one line above the board.
  QCOMPARE(frame.view().y(), frame.menuBar()->height());
  QVERIFY(frame.menuBar()->height() < 2 * frame.menuBar()->sizeHint().height());
  // A paint only copies the back buffer.
  QCOMPARE(frame.view().grab().toImage().convertToFormat(QImage::Format_RGB32),
           frame.view().backBuffer());
}

namespace {

// The designed items keep their texts and command numbers, and no key.
void CheckDesignedItems(CMainFrame& frame) {
  const struct {
    int command;
    const char* text;
  } items[] = {
      {ID_GAME_START_BLACK, "先手でゲーム開始(黒石)（&B)"},
      {ID_GAME_START_WHITE, "後手でゲーム開始(白石)(&W)"},
      {ID_APP_EXIT, "ゲームの終了(&X)"},
      {32784, "レベル1 (&1)"},
      {32788, "レベル5 (&5)"},
      {32792, "レベル9 (&9)"},
      {ID_VIEW_LEGAL_MOVES, "着手可能場所の明示(&O)"},
      {ID_VIEW_BEST_MOVE, "現在の最善手の明示"},
      {ID_LEARN_READ, "棋譜取り込み(&R)"},
      {ID_LEARN_WRITE, "棋譜書き出し(&W)"},
      {ID_APP_ABOUT, "バージョン情報 QvReversi(&A)..."},
  };
  for (const auto& item : items) {
    QAction* action = frame.CommandAction(item.command);
    QVERIFY2(action != nullptr, item.text);
    QCOMPARE(action->text(), QString::fromUtf8(item.text));
    QCOMPARE(action->data().toInt(), item.command);
    QVERIFY(action->shortcut().isEmpty());
  }
}

// The levels checked in the level popup.
QList<int> CheckedLevels(CMainFrame& frame) {
  QList<int> checked;
  for (int level = 1; level <= 9; ++level) {
    if (frame.CommandAction(LevelCommand(level))->isChecked()) checked << level;
  }
  return checked;
}

// At start: level 5, all four toggles checked, nothing greyed.
void CheckMenuStatesAtStart(CMainFrame& frame) {
  QCOMPARE(CheckedLevels(frame), QList<int>{5});
  for (int toggle : {ID_VIEW_LEGAL_MOVES, ID_VIEW_BEST_MOVE, ID_LEARN_READ, ID_LEARN_WRITE}) {
    QVERIFY(frame.CommandAction(toggle)->isChecked());
  }
  // The added items wait for a game: nothing to take back, redo, copy, resume, review or
  // hint yet.
  const QList<int> added = {ID_GAME_TAKE_BACK, ID_GAME_REDO,   ID_GAME_COPY_TRANSCRIPT,
                            ID_GAME_RESUME,    ID_GAME_REVIEW, ID_VIEW_HINT};
  for (QAction* popup : frame.menuBar()->actions()) {
    for (QAction* item : popup->menu()->actions())
      QCOMPARE(item->isEnabled(), !added.contains(item->data().toInt()));
  }
  QVERIFY(!frame.CommandAction(ID_VIEW_LAST_MOVE)->isChecked());
  QVERIFY(!frame.CommandAction(ID_VIEW_STATUS_LINE)->isChecked());
  QVERIFY(!frame.CommandAction(ID_VIEW_ANIMATION)->isChecked());
}

}  // namespace

void MainWindowTest::menuHasTheGamesTextsAndCommandNumbers() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  QStringList popups;
  for (QAction* popup : frame.menuBar()->actions())
    popups << popup->text();
  QCOMPARE(popups,
           QStringList({"ゲーム(&G)", "レベル(&L)", "表示(&V)", "学習機能(&S)", "ヘルプ(&H)"}));

  CheckDesignedItems(frame);
  if (QTest::currentTestFailed()) return;
  // Each popup in order: the designed items keep their places, the added ones follow them
  // (before the separator of the game popup); only the added ones have keys.
  const auto texts = [&frame](int popup) {
    QStringList list;
    for (QAction* item : frame.menuBar()->actions().at(popup)->menu()->actions())
      list << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return list;
  };
  QCOMPARE(texts(0),
           QStringList({"先手でゲーム開始(黒石)（&B)", "後手でゲーム開始(白石)(&W)", "待った(&U)",
                        "やり直し(&R)", "棋譜をコピー(&C)", "中断した対局の再開(&E)",
                        "対局の振り返り(&V)...", "-", "ゲームの終了(&X)"}));
  QStringList levels;
  for (int level = 1; level <= 9; ++level)
    levels << QStringLiteral("レベル%1 (&%1)").arg(level);
  levels << QStringLiteral("レベル10 (&0)");
  QCOMPARE(texts(1), levels);
  QVERIFY(frame.CommandAction(ID_LEVEL_10)->shortcut().isEmpty());
  QCOMPARE(texts(2), QStringList({"着手可能場所の明示(&O)", "現在の最善手の明示",
                                  "直前の手の明示(&M)", "ヒント(&H)", "状況の表示(&S)",
                                  "石が返る様子を見せる(&A)", "全ての手の評価値(&E)"}));
  QCOMPARE(frame.CommandAction(ID_GAME_TAKE_BACK)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(frame.CommandAction(ID_VIEW_HINT)->shortcut(), QKeySequence(Qt::Key_H));
  QCOMPARE(frame.CommandAction(ID_GAME_REDO)->shortcuts(),
           QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  for (int item : {ID_GAME_RESUME, ID_VIEW_STATUS_LINE, ID_VIEW_ANIMATION})
    QVERIFY(frame.CommandAction(item)->shortcut().isEmpty());
  QVERIFY(frame.CommandAction(ID_GAME_COPY_TRANSCRIPT)->shortcut().isEmpty());
  QVERIFY(frame.CommandAction(ID_VIEW_LAST_MOVE)->shortcut().isEmpty());
}

void MainWindowTest::menuStatesAtStartAndAfterLevels() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  const auto checkedLevels = [&frame] { return CheckedLevels(frame); };
  QAction* write = frame.CommandAction(ID_LEARN_WRITE);

  CheckMenuStatesAtStart(frame);
  if (QTest::currentTestFailed()) return;

  frame.CommandAction(LevelCommand(3))->trigger();
  QCOMPARE(checkedLevels(), QList<int>{3});
  QVERIFY(!write->isChecked());
  QVERIFY(!write->isEnabled());

  frame.CommandAction(LevelCommand(5))->trigger();
  QCOMPARE(checkedLevels(), QList<int>{5});
  QVERIFY(!write->isChecked());
  QVERIFY(write->isEnabled());

  frame.CommandAction(LevelCommand(3))->trigger();
  frame.CommandAction(LevelCommand(8))->trigger();
  QCOMPARE(checkedLevels(), QList<int>{8});
  QVERIFY(write->isChecked());
  QVERIFY(write->isEnabled());

  // Choosing the checked level again keeps its check mark.
  frame.CommandAction(LevelCommand(8))->trigger();
  QCOMPARE(checkedLevels(), QList<int>{8});

  // The added level checks only itself and switches writing as Level 9 does.
  QAction* learnedLevel = frame.CommandAction(ID_LEVEL_10);
  QVERIFY(!learnedLevel->isChecked());
  frame.CommandAction(LevelCommand(3))->trigger();
  learnedLevel->trigger();
  QCOMPARE(checkedLevels(), QList<int>{});
  QVERIFY(learnedLevel->isChecked());
  QVERIFY(write->isChecked());
  QVERIFY(write->isEnabled());
  frame.CommandAction(LevelCommand(8))->trigger();
  QVERIFY(!learnedLevel->isChecked());
  QCOMPARE(checkedLevels(), QList<int>{8});

  // The learning toggles change only their own checks; reading changes nothing on screen.
  const QImage before = frame.view().backBuffer();
  frame.CommandAction(ID_LEARN_READ)->trigger();
  QVERIFY(!frame.CommandAction(ID_LEARN_READ)->isChecked());
  QCOMPARE(frame.view().game().state().useLearned, false);
  QCOMPARE(frame.view().backBuffer(), before);
  frame.CommandAction(ID_LEARN_WRITE)->trigger();
  QVERIFY(!write->isChecked());
  QCOMPARE(frame.view().game().state().writeLearned, false);
}

void MainWindowTest::menuGreysGameCommandsWhileTheComputerThinks() {
  std::atomic<bool> started{false};
  std::atomic<bool> stopped{false};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::SearchUntilStopped>(started, stopped));
  frame.CommandAction(ID_GAME_START_WHITE)->trigger();
  QTRY_VERIFY(started.load());
  QVERIFY(frame.view().game().computerBusy());

  QVERIFY(!frame.CommandAction(ID_GAME_START_BLACK)->isEnabled());
  QVERIFY(!frame.CommandAction(ID_GAME_START_WHITE)->isEnabled());
  for (int level = 1; level <= 9; ++level) {
    QVERIFY(!frame.CommandAction(LevelCommand(level))->isEnabled());
  }
  for (int available : {ID_APP_EXIT, ID_APP_ABOUT, ID_VIEW_LEGAL_MOVES, ID_VIEW_BEST_MOVE,
                        ID_LEARN_READ, ID_LEARN_WRITE}) {
    QVERIFY(frame.CommandAction(available)->isEnabled());
  }
  // Opening a popup recomputes the same states.
  QMenu* levels = frame.menuBar()->actions().at(1)->menu();
  emit levels->aboutToShow();
  QVERIFY(!frame.CommandAction(LevelCommand(5))->isEnabled());
  QVERIFY(frame.CommandAction(LevelCommand(5))->isChecked());

  // The hint toggles still work while the computer thinks, without hints on its turn.
  frame.CommandAction(ID_VIEW_LEGAL_MOVES)->trigger();
  QCOMPARE(frame.view().game().state().showLegalMoves, false);
  QVERIFY(!frame.CommandAction(ID_VIEW_LEGAL_MOVES)->isChecked());

  frame.close();
  QVERIFY(stopped.load());
}

void MainWindowTest::leftClickPlaysAndTheComputerAnswers() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  // d3 is (3, 2); any pixel of the square plays it.
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(3 * 50 + 49, 2 * 50 + 1));
  QCOMPARE(view.game().state().board.At(3, 2), kBlack);
  QCOMPARE(view.game().state().moveCount, 1);
  QVERIFY(view.game().computerBusy());
  QVERIFY(!frame.CommandAction(ID_GAME_START_BLACK)->isEnabled());
  QTRY_VERIFY(!view.game().computerBusy());
  QCOMPARE(view.game().state().moveCount, 2);
  QVERIFY(view.game().state().HumanToMove());
  QVERIFY(frame.CommandAction(ID_GAME_START_BLACK)->isEnabled());
  // The frame on screen shows the computer's white disc count going up.
  QCOMPARE(view.game().state().board.CountDiscs(kWhite), 3);
}

void MainWindowTest::otherButtonsAndBusyClicksDoNothing() {
  std::atomic<bool> started{false};
  std::atomic<bool> stopped{false};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::SearchUntilStopped>(started, stopped));
  CQvReversiView& view = frame.view();
  // Before any game.
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(3 * 50 + 25, 2 * 50 + 25));
  QCOMPARE(view.game().state().moveCount, 0);

  view.NewGameAsBlack();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(&view, button, {}, QPoint(3 * 50 + 25, 2 * 50 + 25));
    QCOMPARE(view.game().state().moveCount, 0);
  }
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(3 * 50 + 25, 2 * 50 + 25));
  QCOMPARE(view.game().state().moveCount, 1);
  QTRY_VERIFY(started.load());
  // While the computer thinks, a click on any square is ignored.
  const Board before = view.game().state().board;
  for (int square = 0; square < kSquares; ++square) {
    QTest::mouseClick(&view, Qt::LeftButton, {},
                      QPoint(square % 8 * 50 + 25, square / 8 * 50 + 25));
  }
  QCOMPARE(view.game().state().board, before);
  frame.close();
}

void MainWindowTest::wholeGameEndsWithTheResultBox() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  ResultBoxCloser closer;
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  PlayToTheEnd(frame.view());
  QCOMPARE(closer.seen.size(), size_t{1});
  const SeenBox& box = closer.seen.front();
  QCOMPARE(box.title, QStringLiteral("Quorvalen for ReversiGame"));
  QVERIFY(!box.hasIcon);
  const Board& board = frame.view().game().state().board;
  const int human = board.CountDiscs(kBlack);
  const int computer = board.CountDiscs(kWhite);
  const char* expected = human > computer   ? "You Win!"
                         : human < computer ? "You Lose!"
                                            : "Draw Game!";
  QCOMPARE(box.text, QString::fromUtf8(expected));
  // After the game no clicks play and the new-game items are available again.
  QVERIFY(frame.CommandAction(ID_GAME_START_WHITE)->isEnabled());
  QVERIFY(frame.CommandAction(LevelCommand(1))->isEnabled());
}

void MainWindowTest::aboutBoxShowsNameVersionAndIcon() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  bool seen = false;
  QTimer::singleShot(50, this, [&seen] {
    auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(about != nullptr);
    seen = true;
    QCOMPARE(about->windowTitle(), QStringLiteral("Quorvalen for ReversiGame 2.1.1"));
    auto* text = about->findChild<QLabel*>(QStringLiteral("aboutText"));
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(), QStringLiteral("Quorvalen for ReversiGame 2.1.1"));
    auto* icon = about->findChild<QLabel*>(QStringLiteral("aboutIcon"));
    QVERIFY(icon != nullptr);
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    auto* ok = about->findChild<QPushButton*>();
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->geometry().intersects(text->geometry()));
    ok->click();
  });
  frame.CommandAction(ID_APP_ABOUT)->trigger();
  QVERIFY(seen);
}

void MainWindowTest::exitItemClosesTheWindow() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  frame.CommandAction(ID_APP_EXIT)->trigger();
  QVERIFY(!frame.isVisible());
  QVERIFY(frame.view().closing());
}

void MainWindowTest::closingMidSearchStopsTheWorkerPromptly() {
  std::atomic<bool> started{false};
  std::atomic<bool> stopped{false};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::SearchUntilStopped>(started, stopped));
  frame.show();
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  QVERIFY(ClickFirstLegalSquare(frame.view()));
  QTRY_VERIFY(started.load());
  QElapsedTimer clock;
  clock.start();
  QVERIFY(frame.close());
  QVERIFY(stopped.load());
  QVERIFY2(clock.elapsed() < 5000, "closing waited for the search");
  // Whatever is still queued does nothing now, and the window goes away cleanly.
  QTest::qWait(20);
  QCOMPARE(frame.view().game().state().moveCount, 1);
  frame_.reset();
}

void MainWindowTest::closingDuringTheResultBoxStartsNoFurtherSearch() {
  std::atomic<int> searches{0};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>(&searches));
  frame.show();
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  // Black's only move is d1; white answers e1 and takes every black disc. The game ends in
  // that repaint, and then the computer's turn would go on to search again for white.
  GameState& state = frame.view().game().mutable_state();
  state.board = BoardFromPicture(R"(
      OXO.....
      ........
      ........
      ........
      ........
      ........
      ........
      ........)")
                    .value();
  state.moveCount = 20;
  int searchesWhenClosed = -1;
  ResultBoxCloser closer([this, &searches, &searchesWhenClosed] {
    searchesWhenClosed = searches.load();
    frame_->close();
  });
  QTest::mouseClick(&frame.view(), Qt::LeftButton, {}, QPoint(3 * 50 + 25, 25));
  QTRY_COMPARE(closer.seen.size(), size_t{1});
  QCOMPARE(closer.seen.front().text, QStringLiteral("You Lose!"));
  QCOMPARE(searchesWhenClosed, 1);
  QTest::qWait(50);
  QVERIFY(frame.view().closing());
  QCOMPARE(searches.load(), 1);
  QCOMPARE(state.board.CountDiscs(kBlack), 0);
}

void MainWindowTest::closingDuringTheGamesDeepestSearchExitsPromptly() {
  // The reference search: the game's own (fast) search answers this opening within a few
  // milliseconds, and its stop is tested with the search itself.
  CMainFrame& frame = MakeFrame(std::make_unique<ReferenceSearch>());
  frame.show();
  frame.CommandAction(LevelCommand(9))->trigger();
  // The computer opens at level 9: seconds of search, far longer than the wait here.
  frame.CommandAction(ID_GAME_START_WHITE)->trigger();
  QTest::qWait(100);
  QVERIFY(frame.view().game().computerBusy());
  QElapsedTimer clock;
  clock.start();
  QVERIFY(frame.close());
  frame_.reset();
  QVERIFY2(clock.elapsed() < 1000, "closing waited for the search to finish");
}

// The player opens the game twice on one folder: the second window says once, in its
// title, that it does not learn, and leaves the first one's logs alone through a whole
// game. Once the first window is closed, the second's next game holds the folder.
void MainWindowTest::aSecondWindowOnOneFolderSaysSoInItsTitleAndLearnsNothing() {
  const QString plainTitle = QStringLiteral("Quorvalen for ReversiGame");
  const std::filesystem::path folder = dir_->path() / "headwork";
  CMainFrame& first = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  first.show();
  first.CommandAction(ID_GAME_START_BLACK)->trigger();
  QVERIFY(ClickFirstLegalSquare(first.view()));
  QTRY_VERIFY_WITH_TIMEOUT(!first.view().game().computerBusy(), 10000);
  const auto logs = [&folder] {
    return std::filesystem::file_size(folder / "b_log") +
           std::filesystem::file_size(folder / "w_log");
  };
  const auto logsOfFirst = logs();
  QVERIFY(logsOfFirst > 0);

  CMainFrame second(folder, std::make_unique<testing::FirstLegalSquare>());
  second.show();
  QCOMPARE(first.windowTitle(), plainTitle);
  QVERIFY(second.windowTitle().startsWith(plainTitle));
  QVERIFY(second.windowTitle() != plainTitle);
  ResultBoxCloser closer;
  second.CommandAction(ID_GAME_START_BLACK)->trigger();
  PlayToTheEnd(second.view());
  QCOMPARE(closer.seen.size(), size_t{1});
  QCOMPARE(logs(), logsOfFirst);
  QVERIFY(second.view().game().state().writeLearned);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    QVERIFY2(name == "b_log" || name == "w_log" || name == ".lock", name.c_str());
  }

  first.close();
  frame_.reset();
  second.CommandAction(ID_GAME_START_BLACK)->trigger();
  QCOMPARE(second.windowTitle(), plainTitle);
  QVERIFY(!std::filesystem::exists(folder / "b_log"));
  QVERIFY(ClickFirstLegalSquare(second.view()));
  QTRY_VERIFY_WITH_TIMEOUT(!second.view().game().computerBusy(), 10000);
  QVERIFY(std::filesystem::file_size(folder / "b_log") > 0);
  second.close();
}

}  // namespace reversi::ui

QTEST_MAIN(reversi::ui::MainWindowTest)
#include "main_window_test.moc"
