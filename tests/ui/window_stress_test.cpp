// SPDX-License-Identifier: GPL-3.0-or-later
// The window under hurried or impatient use: clicks showered on the board while the
// computer thinks, a new-game command chosen twice before the first has settled, and the
// window closed during a deep search or during the result box. Each time the game stays
// legal (its logs rebuild into the game on the board), nothing hangs and nothing learned
// is lost.
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "engine/reference_search.h"
#include "test_searchers.h"
#include "tests/support/game_files_check.h"
#include "tests/support/learned_file_check.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/qv_reversi_view.h"
#include "window_fixture.h"

namespace reversi::ui {
namespace {

// Thinks for a while, as a real search would, then plays the first legal square; stops
// early when told to.
class SlowFirstLegalSquare : public Searcher {
 public:
  explicit SlowFirstLegalSquare(std::chrono::milliseconds thinking) : thinking_(thinking) {}
  SearchResult Search(const SearchRequest& request, const std::atomic<bool>& stop) override {
    const auto until = std::chrono::steady_clock::now() + thinking_;
    while (!stop && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SearchResult result;
    result.square = reversi::testing::FirstLegalSquare(request.board);
    return result;
  }

 private:
  std::chrono::milliseconds thinking_;
};

// Closes every result box as soon as it appears.
class ResultBoxCloser : public QObject {
 public:
  explicit ResultBoxCloser(std::function<void()> onOpen = {}) : onOpen_(std::move(onOpen)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      ++seen;
      if (onOpen_) onOpen_();
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
  }
  int seen = 0;

 private:
  QTimer timer_;
  std::function<void()> onOpen_;
};

QPoint CentreOf(int square) {
  return QPoint(square % 8 * 50 + 25, square / 8 * 50 + 25);
}

// Posts a left click to the view's event queue, to arrive after whatever is queued now.
void PostClick(QWidget& view, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const QPointF point(at);
    QCoreApplication::postEvent(
        &view, new QMouseEvent(type, point, view.mapToGlobal(point), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
  }
}

}  // namespace

class WindowStressTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartWindowTest(); }
  void cleanup() { FinishWindowTest(); }

  void clicksWhileTheComputerThinksChangeNothing();
  void aNewGameChosenTwiceQuicklyStartsOneGame();
  void closingDuringTheResultBoxStillLearns();
  void closingDuringALevelNineTurnKeepsWhatWasLearned();

 private:
  std::filesystem::path Store() const { return dir_->path() / "headwork"; }
};

// A whole game in which every human move is followed at once by a shower of clicks on
// every square, some sent straight away and some queued behind the computer's turn. Only
// the human's own clicks play: the logs rebuild into exactly the game on the board.
void WindowStressTest::clicksWhileTheComputerThinksChangeNothing() {
  CMainFrame& frame =
      MakeFrame(std::make_unique<SlowFirstLegalSquare>(std::chrono::milliseconds(20)));
  frame.show();
  CQvReversiView& view = frame.view();
  ResultBoxCloser closer;
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  std::mt19937 random(5);
  const Game& game = view.game();
  for (int turn = 0; turn < 64 && game.state().gameActive; ++turn) {
    QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
    if (!game.state().gameActive) break;
    int legal = -1;
    for (int square = kSquares - 1; square >= 0; --square) {
      if (game.state().board.IsLegalSquare(square)) legal = square;
    }
    QVERIFY(legal >= 0);
    const int movesBefore = game.state().moveCount;
    QTest::mouseClick(&view, Qt::LeftButton, {}, CentreOf(legal));
    QCOMPARE(game.state().moveCount, movesBefore + 1);
    if (!game.state().gameActive) break;
    QVERIFY(game.computerBusy());
    const Board whileBusy = game.state().board;
    for (int square = 0; square < kSquares; ++square) {
      QTest::mouseClick(&view, Qt::LeftButton, {}, CentreOf(square));
      PostClick(view, CentreOf(static_cast<int>(random() % kSquares)));
    }
    QCOMPARE(game.state().board, whileBusy);
  }
  QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
  QCOMPARE(game.state().gameActive, false);
  QCOMPARE(closer.seen, 1);
  reversi::testing::LoggedGame logged;
  QVERIFY(reversi::testing::RebuildGameFromLogs(Store(), logged));
  QCOMPARE(static_cast<int>(logged.moves.size()), game.state().moveCount);
  QCOMPARE(logged.after.cells, game.state().board.cells);
}

// The same command twice in a row, before the event loop has run the first one's turn:
// as white the second is greyed and does nothing (one computer move, one search); as
// black it simply starts the same fresh game again.
void WindowStressTest::aNewGameChosenTwiceQuicklyStartsOneGame() {
  std::atomic<int> searches{0};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>(&searches));
  frame.show();
  const Game& game = frame.view().game();

  frame.CommandAction(ID_GAME_START_WHITE)->trigger();
  frame.CommandAction(ID_GAME_START_WHITE)->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
  QTest::qWait(50);
  QCOMPARE(searches.load(), 1);
  QCOMPARE(game.state().moveCount, 1);
  QCOMPARE(game.state().board.CountDiscs(kBlack), 4);
  QVERIFY(game.state().HumanToMove());
  QCOMPARE(
      reversi::testing::SplitLines(reversi::testing::ReadBytes(Store() / kBlackLogName)).size(),
      size_t{8});

  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  QTest::qWait(50);
  QCOMPARE(searches.load(), 1);
  QVERIFY(!game.computerBusy());
  QCOMPARE(game.state().moveCount, 0);
  Board start;
  start.SetStartPosition();
  QCOMPARE(game.state().board, start);
  QVERIFY(!std::filesystem::exists(Store() / kBlackLogName));

  // The two commands one after the other: white's turn greys black's command too.
  frame.CommandAction(ID_GAME_START_WHITE)->trigger();
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
  QCOMPARE(searches.load(), 2);
  QCOMPARE(game.state().humanIsWhite, true);
  QCOMPARE(game.state().moveCount, 1);
}

// The window closed while the result box of a finished game is open: the box returns,
// the game still learns from its log, and no further search starts.
void WindowStressTest::closingDuringTheResultBoxStillLearns() {
  std::atomic<int> searches{0};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>(&searches));
  frame.show();
  ResultBoxCloser closer([this] { frame_->close(); });
  CQvReversiView& view = frame.view();
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  const Game& game = view.game();
  for (int turn = 0; turn < 64 && game.state().gameActive && !view.closing(); ++turn) {
    QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy() || view.closing(), 10000);
    if (!game.state().gameActive || view.closing()) break;
    for (int square = 0; square < kSquares; ++square) {
      if (game.state().board.IsLegalSquare(square)) {
        QTest::mouseClick(&view, Qt::LeftButton, {}, CentreOf(square));
        break;
      }
    }
  }
  QTRY_COMPARE_WITH_TIMEOUT(closer.seen, 1, 10000);
  const int searchesAtClose = searches.load();
  QTest::qWait(50);
  QVERIFY(view.closing());
  QCOMPARE(searches.load(), searchesAtClose);
  QCOMPARE(game.state().gameActive, false);
  const auto learned = reversi::testing::LearnedFiles(Store());
  QVERIFY(!learned.empty());
  for (const auto& [name, contents] : learned) {
    const std::optional<std::string> fault = reversi::testing::LearnedFileFault(Store() / name);
    QVERIFY2(!fault, fault.value_or("").c_str());
  }
  frame_.reset();
}

// The window closed while the computer is deep in a level-9 turn: closing is prompt, the
// game's logs hold whole records, and every file learned before is still there and sound.
void WindowStressTest::closingDuringALevelNineTurnKeepsWhatWasLearned() {
  // A game learned before, at a quick level.
  {
    CMainFrame& quick = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
    ResultBoxCloser closer;
    quick.CommandAction(ID_GAME_START_BLACK)->trigger();
    CQvReversiView& view = quick.view();
    const Game& game = view.game();
    for (int turn = 0; turn < 64 && game.state().gameActive; ++turn) {
      QTRY_VERIFY_WITH_TIMEOUT(!game.computerBusy(), 10000);
      if (!game.state().gameActive) break;
      for (int square = kSquares - 1; square >= 0; --square) {
        if (game.state().board.IsLegalSquare(square)) {
          QTest::mouseClick(&view, Qt::LeftButton, {}, CentreOf(square));
          break;
        }
      }
    }
    QTRY_COMPARE_WITH_TIMEOUT(closer.seen, 1, 10000);
    frame_.reset();
  }
  const auto learned = reversi::testing::LearnedFiles(Store());
  QVERIFY(!learned.empty());

  // The reference search: the game's fast search answers an opening within milliseconds.
  CMainFrame& frame = MakeFrame(std::make_unique<ReferenceSearch>());
  frame.show();
  frame.CommandAction(LevelCommand(9))->trigger();
  // Learned moves off, so that the computer has to search.
  frame.CommandAction(ID_LEARN_READ)->trigger();
  QCOMPARE(frame.view().game().state().useLearned, false);
  frame.CommandAction(ID_GAME_START_BLACK)->trigger();
  CQvReversiView& view = frame.view();
  QTest::mouseClick(&view, Qt::LeftButton, {}, CentreOf(19));  // d3
  QTest::qWait(100);
  QVERIFY(view.game().computerBusy());
  QElapsedTimer clock;
  clock.start();
  QVERIFY(frame.close());
  frame_.reset();
  QVERIFY2(clock.elapsed() < 2000, "closing waited for the search to finish");
  QCOMPARE(reversi::testing::LearnedFiles(Store()), learned);
  const std::size_t lines =
      reversi::testing::SplitLines(reversi::testing::ReadBytes(Store() / kBlackLogName)).size();
  QCOMPARE(lines % 8, size_t{0});
}

}  // namespace reversi::ui

QTEST_MAIN(reversi::ui::WindowStressTest)
#include "window_stress_test.moc"
