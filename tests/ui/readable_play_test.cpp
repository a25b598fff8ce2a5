// SPDX-License-Identifier: GPL-3.0-or-later
// Play that reads at a glance: the board that grows with the window, the status line, the
// moves turning over, redo, the keyboard cursor giving way to the mouse and the
// interrupted game picked up again. The suite runs at a device pixel ratio of 1 and, with
// QT_SCALE_FACTOR=2, of 2.
#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/board_text.h"
#include "game/levels.h"
#include "game/saved_game_file.h"
#include "test_searchers.h"
#include "tests/support/learning_files.h"
#include "tests/support/scripted_moves.h"
#include "ui/board_painter.h"
#include "ui/board_placement.h"
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/main_menu.h"
#include "ui/marker_bitmap.h"
#include "ui/qv_reversi_view.h"
#include "ui/status_line.h"
#include "ui/view_switch_memory.h"
#include "window_driving.h"
#include "window_fixture.h"

namespace reversi::ui {
namespace {

// As in the other suite, value() throws for an unknown name rather than yielding a wrong index.
int Square(const char* name) {
  return ParseSquareName(name).value();
}

// The frame as the design draws it for the view's state at `ratio`: no added marks.
QImage DesignedFrame(const CQvReversiView& view, qreal ratio) {
  // The back buffer and the marker bitmap are both made at ratio, so the frame can be compared
  // pixel for pixel with a view drawn at any device pixel ratio.
  QImage frame = MakeBackBuffer(ratio);
  const GameState& state = view.game().state();
  std::optional<int> star;
  if (ShowsLearnedMarker(state)) star = view.game().LearnedMoveForHuman();
  DrawBoardFrame(frame, state, star, MakeMarkerBitmap(ratio));
  return frame;
}

// The centre of the square in the view, worked out from the view's size alone.
QPointF ScaledCentre(const CQvReversiView& view, int square) {
  // Works out the placement rule on its own: the largest square that fits the view, centred. For a
  // 900 by 640 view the side is 640 and the left margin 130, so square 0 is centred at (170, 40).
  const int side = std::min(view.width(), view.height());
  const double left = (view.width() - side) / 2.0;
  const double top = (view.height() - side) / 2.0;
  return QPointF(left + (square % 8 + 0.5) * side / 8.0, top + (square / 8 + 0.5) * side / 8.0);
}

void ClickAt(CQvReversiView& view, QPointF at) {
  // toPoint rounds to the nearest whole pixel, so a click can land up to half a pixel from the
  // computed point.
  QTest::mouseClick(&view, Qt::LeftButton, {}, at.toPoint());
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& directory) {
  // Keyed by file name. std::map keeps the names sorted, so two folders compare equal whenever
  // they hold the same files with the same bytes, whatever order the directory lists them in. Only
  // the folder's own entries are read, not those of subfolders.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    files[entry.path().filename().string()] = reversi::testing::ReadBytes(entry.path());
  return files;
}

void WaitForTheHumansTurn(const CQvReversiView& view) {
  // The computer stops being busy once the human is to move or the game is over; the wait allows
  // 10 seconds.
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
}

}  // namespace

class ReadablePlayTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  // These run before and after each test slot, so every test starts from the fixture's set-up.
  void init() { StartWindowTest(); }
  void cleanup() { FinishWindowTest(); }

  void placementIsTheLargestCentredSquare_data();
  void placementIsTheLargestCentredSquare();
  void clicksPlayTheSquareUnderThemAtEverySize_data();
  void clicksPlayTheSquareUnderThemAtEverySize();
  void aGrownBoardIsDrawnAtItsOwnResolution();
  void statusLineSaysWhatIsGoingOn_data();
  void statusLineSaysWhatIsGoingOn();
  void statusLineAddsItsHeightAndFollowsTheGame();
  void animationEndsOnTheRulesBoardAndTheComputerWaitsForIt();
  void animationLeavesTheLearningFilesAsTheyWere();
  void redoByMenuAndKeys();
  void cursorGivesWayToTheMouseAndToANewGame();
  void anInterruptedGameIsKeptAndResumed();
  void aDamagedKeptGameIsSetAsideWithAMessage();
  void switchesAndTheWindowSizeAreRemembered();
};

void ReadablePlayTest::placementIsTheLargestCentredSquare_data() {
  QTest::addColumn<QSize>("view");
  QTest::addColumn<QRect>("board");
  QTest::newRow("designed") << QSize(400, 400) << QRect(0, 0, 400, 400);
  // The shorter side sets the board's size: 700, with the 300 spare pixels split evenly as 150 on
  // either side.
  QTest::newRow("wide") << QSize(1000, 700) << QRect(150, 0, 700, 700);
  // A spare height of 301 gives a top of 150, not 150.5: the margin is halved and the remainder
  // dropped.
  QTest::newRow("tall") << QSize(500, 801) << QRect(0, 150, 500, 500);
  QTest::newRow("small") << QSize(200, 200) << QRect(0, 0, 200, 200);
}

void ReadablePlayTest::placementIsTheLargestCentredSquare() {
  QFETCH(QSize, view);
  QFETCH(QRect, board);
  // PlaceBoard gives the board's left, top and side, taken from the view's width and height alone.
  const BoardPlacement placement = PlaceBoard(view.width(), view.height());
  QCOMPARE(QRect(placement.left, placement.top, placement.side, placement.side), board);
  // At the designed size every pixel maps as it always has.
  if (view == QSize(400, 400)) {
    // Checks every seventh pixel along the diagonal from bottom-left to top-right against
    // SquareAtPixel's fixed 50-pixel grid.
    for (int p = 0; p < 400; p += 7) {
      QCOMPARE(SquareAtViewPoint(placement, p, 399 - p), SquareAtPixel(p, 399 - p));
    }
  }
  // Just inside and just outside the board's corners.
  QCOMPARE(SquareAtViewPoint(placement, board.left(), board.top()), std::optional<int>(0));
  // QRect::right() is left + width - 1, so right() + 0.5 is the last half pixel of the board and
  // still square 63. For the wide row that point is x = 849.5.
  QCOMPARE(SquareAtViewPoint(placement, board.right() + 0.5, board.bottom() + 0.5),
           std::optional<int>(63));
  // Half a pixel left of the board, and the first whole column past its right edge, both hit no
  // square.
  QCOMPARE(SquareAtViewPoint(placement, board.left() - 0.5, board.top()), std::nullopt);
  QCOMPARE(SquareAtViewPoint(placement, board.right() + 1, board.top()), std::nullopt);
}

void ReadablePlayTest::clicksPlayTheSquareUnderThemAtEverySize_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("designed") << QSize(400, 400);
  QTest::newRow("wide") << QSize(900, 640);
  QTest::newRow("tall") << QSize(520, 760);
}

void ReadablePlayTest::clicksPlayTheSquareUnderThemAtEverySize() {
  QFETCH(QSize, size);
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  // The frame is shown before the view is resized. The size is then checked, because the rest of
  // the test depends on it.
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  CQvReversiView& view = frame.view();
  view.resize(size);
  QCOMPARE(view.size(), size);
  view.NewGameAsBlack();

  // Outside the board (in the margin of a window that is not square) nothing is played.
  if (size.width() != size.height()) {
    // The click lands two pixels into the left margin of a wide view or the top margin of a tall
    // one. The designed row has no margin and skips this step.
    ClickAt(view, size.width() > size.height() ? QPointF(2, size.height() / 2.0)
                                               : QPointF(size.width() / 2.0, 2));
    QCOMPARE(view.game().state().moveCount, 0);
  }
  // Four moves by the mouse, each at the scaled centre of a legal square.
  for (int move = 0; move < 4; ++move) {
    // The human takes the last legal square, while the computer, with FirstLegalSquare, takes the
    // first.
    const int square = reversi::testing::LastLegalSquare(view.game().state().board);
    ClickAt(view, ScaledCentre(view, square));
    // Human moves sit at even places in the history, each followed by the computer's reply, so
    // human move n is entry 2n.
    QCOMPARE(view.game().moves().at(2 * move).move.square, square);
    WaitForTheHumansTurn(view);
  }
  // A click near a square's edge still lands in it.
  const int square = reversi::testing::FirstLegalSquare(view.game().state().board);
  // An offset of 0.4 of a square right and up stays inside the square, whose edges are 0.5 away.
  // At 900 by 640 a square is 80 pixels, so the offset is 32.
  const double eighth = std::min(size.width(), size.height()) / 8.0;
  ClickAt(view, ScaledCentre(view, square) + QPointF(eighth * 0.4, -eighth * 0.4));
  // Entry 8 is the fifth human move, after four moves and four replies.
  QCOMPARE(view.game().moves().at(8).move.square, square);
}

// At twice the designed side the buffer is the frame drawn at twice the screen's ratio,
// pixel for pixel: shapes and text at the screen's resolution, never a picture blown up.
// At the designed size it is the designed frame, as before.
void ReadablePlayTest::aGrownBoardIsDrawnAtItsOwnResolution() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  CQvReversiView& view = frame.view();
  // The screen's own ratio: 1, or 2 when the suite runs under QT_SCALE_FACTOR=2.
  const qreal ratio = view.devicePixelRatioF();
  view.NewGameAsBlack();
  QCOMPARE(view.backBuffer(), DesignedFrame(view, ratio));

  view.resize(1000, 800);
  // A 1000 by 800 view gives a side of 800, set 100 pixels in from the left.
  QCOMPARE(view.placement(), (BoardPlacement{100, 0, 800}));
  // The game restarts at the grown size. The buffer must then equal the designed frame drawn at
  // twice the ratio, because an 800-pixel board is twice the 400-pixel design.
  view.NewGameAsBlack();
  QCOMPARE(view.backBuffer(), DesignedFrame(view, 2 * ratio));
  // The screen is grabbed and cut to the board's rectangle in device pixels, and it must equal the
  // buffer itself. Both images are converted to RGB32, so only colours are compared.
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage board = shown.copy(QRect(QPoint(100, 0) * ratio, QSize(800, 800) * ratio));
  QVERIFY(board == view.backBuffer().convertToFormat(QImage::Format_RGB32));

  // Going back to the designed size, with no new game, returns the buffer to the designed frame.
  view.resize(400, 400);
  QCOMPARE(view.backBuffer(), DesignedFrame(view, ratio));
}

void ReadablePlayTest::statusLineSaysWhatIsGoingOn_data() {
  QTest::addColumn<int>("state");
  QTest::addColumn<QStringList>("texts");
  // Each row picks one of the fixed fact sets in the test below. It lists the seven texts those
  // facts must give, in order: player, turn, black count, white count, level, pass and result. A
  // part with nothing to say is empty.
  QTest::newRow("no game") << 0
                           << QStringList({"あなた: 黒", "対局していません", "黒 2", "白 2",
                                           "レベル5", "", ""});
  QTest::newRow("the human to move")
      << 1 << QStringList({"あなた: 白", "あなたの番です", "黒 4", "白 1", "レベル3", "", ""});
  QTest::newRow("thinking after a human pass")
      << 2
      << QStringList({"あなた: 黒", "コンピュータが考えています...", "黒 10", "白 20", "レベル9",
                      "あなたはパスしました", ""});
  QTest::newRow("two human passes")
      << 3
      << QStringList({"あなた: 黒", "あなたの番です", "黒 30", "白 20", "レベル5",
                      "あなたは2回パスしました", ""});
  QTest::newRow("computer passed") << 4
                                   << QStringList({"あなた: 白", "あなたの番です", "黒 30", "白 20",
                                                   "レベル5", "コンピュータはパスしました", ""});
  QTest::newRow("won as white") << 5
                                << QStringList({"あなた: 白", "対局終了", "黒 28", "白 36",
                                                "レベル5", "", "あなたの勝ち 36 対 28"});
  QTest::newRow("lost as black") << 6
                                 << QStringList({"あなた: 黒", "対局終了", "黒 0", "白 13",
                                                 "レベル5", "", "あなたの負け 0 対 13"});
  QTest::newRow("drawn") << 7
                         << QStringList({"あなた: 黒", "対局終了", "黒 32", "白 32", "レベル5", "",
                                         "引き分け 32 対 32"});
}

void ReadablePlayTest::statusLineSaysWhatIsGoingOn() {
  QFETCH(int, state);
  QFETCH(QStringList, texts);
  // Default-constructed facts stand for no game at all. As the first row shows, they give start
  // counts of 2 each and level 5.
  StatusFacts facts;
  switch (state) {
    case 0:
      break;
    case 1:
      // Read positionally against the rows, the fields are: the human's colour, then three flags,
      // then black's discs, white's discs, the level, the human's passes, the computer's passes
      // and the outcome. The first flag is false only in the game-over rows, and the third turns
      // on the thinking text.
      facts = StatusFacts{kWhite, true, true, false, 4, 1, 3, 0, 0, std::nullopt};
      break;
    case 2:
      facts = StatusFacts{kBlack, true, false, true, 10, 20, 9, 1, 0, std::nullopt};
      break;
    case 3:
      facts = StatusFacts{kBlack, true, true, false, 30, 20, 5, 2, 0, std::nullopt};
      break;
    case 4:
      facts = StatusFacts{kWhite, true, true, false, 30, 20, 5, 0, 1, std::nullopt};
      break;
    case 5:
      // GameOver carries the result with black's and white's counts. The result text puts the
      // human's count first, so white's 36 leads here and black's 0 leads in the next row.
      facts = StatusFacts{kWhite, false, true, false, 28,
                          36,     5,     0,    0,     GameOver{GameResult::kWin, 28, 36}};
      break;
    case 6:
      facts = StatusFacts{kBlack, false, true, false, 0,
                          13,     5,     0,    0,     GameOver{GameResult::kLoss, 0, 13}};
      break;
    case 7:
      facts = StatusFacts{kBlack, false, true, false, 32,
                          32,     5,     0,    0,     GameOver{GameResult::kDraw, 32, 32}};
      break;
  }
  // DescribeStatus works from the facts alone, with no window.
  const StatusTexts said = DescribeStatus(facts);
  QCOMPARE(QStringList({said.player, said.turn, said.black, said.white, said.level, said.pass,
                        said.result}),
           texts);
}

void ReadablePlayTest::statusLineAddsItsHeightAndFollowsTheGame() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  CQvReversiView& view = frame.view();
  const QSize designed = frame.size();
  // With the status line off there is no status bar at all, not just a hidden one.
  QVERIFY(frame.findChild<QStatusBar*>() == nullptr);

  frame.CommandAction(ID_VIEW_STATUS_LINE)->trigger();
  QVERIFY(frame.CommandAction(ID_VIEW_STATUS_LINE)->isChecked());
  QVERIFY(frame.statusLine() != nullptr);
  // The view keeps its designed 400 by 400, and the frame grows by exactly the status line's
  // height. QTRY_COMPARE lets the layout settle first.
  QTRY_COMPARE(view.size(), QSize(400, 400));
  QCOMPARE(frame.size(), designed + QSize(0, frame.statusLine()->height()));
  QCOMPARE(frame.statusLine()->texts().turn, QString("対局していません"));

  view.NewGameAsBlack();
  ClickAt(view, ScaledCentre(view, Square("d3")));
  // The texts are read straight after the click. The turn text already says the computer is
  // thinking, and black has 4 discs: the 2 from the start, the one placed and the one turned.
  QCOMPARE(frame.statusLine()->texts().turn, QString("コンピュータが考えています..."));
  QCOMPARE(frame.statusLine()->texts().black, QString("黒 4"));
  WaitForTheHumansTurn(view);
  QCOMPARE(frame.statusLine()->texts().turn, QString("あなたの番です"));
  // White's count follows the board after the computer's reply.
  QCOMPARE(frame.statusLine()->texts().white,
           QString("白 %1").arg(view.game().state().board.CountDiscs(kWhite)));
  ResultBoxCloser closer;
  QCOMPARE(view.size(), QSize(400, 400));
  PlayToTheEnd(view);
  const Board& board = view.game().state().board;
  // The result ends with black's count and then white's. The human plays black here, which matches
  // the rule of putting the human's count first.
  QVERIFY(frame.statusLine()->texts().result.endsWith(
      QString("%1 対 %2").arg(board.CountDiscs(kBlack)).arg(board.CountDiscs(kWhite))));

  // Switching off destroys the status bar. The frame shrinks back to its designed size, while the
  // view stays at 400 by 400.
  frame.CommandAction(ID_VIEW_STATUS_LINE)->trigger();
  QVERIFY(frame.findChild<QStatusBar*>() == nullptr);
  QTRY_COMPARE(frame.size(), designed);
  QCOMPARE(view.size(), QSize(400, 400));
}

// With the switch on, the human's move turns over before the computer is asked for its
// reply; frames in between show discs half turned; the last frame is the rules' board.
void ReadablePlayTest::animationEndsOnTheRulesBoardAndTheComputerWaitsForIt() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  // The command turns the switch on. A 400 ms run leaves time to look at frames in the middle of
  // it.
  frame.CommandAction(ID_VIEW_ANIMATION)->trigger();
  QVERIFY(view.animateMoves());
  view.animation().SetDuration(400);
  view.NewGameAsBlack();
  const qreal ratio = view.devicePixelRatioF();

  ClickAt(view, ScaledCentre(view, Square("d3")));
  QVERIFY(view.animation().running());
  // The human's move is already in the history while its discs are still turning.
  QCOMPARE(view.game().moves().size(), std::size_t{1});
  // The rules' board is already the game's; d4 turns over on the screen.
  QCOMPARE(view.game().state().board.At(3, 3), kBlack);
  // Only one disc, d4, turns over on the screen, and meanwhile the frame differs from the designed
  // one.
  QCOMPARE(view.animation().Discs().size(), std::size_t{1});
  QCOMPARE(view.animation().Discs().front().square, Square("d4"));
  QVERIFY(view.backBuffer() != DesignedFrame(view, ratio));
  // 100 ms into the 400 ms run, the game counts as busy, yet no reply has been recorded.
  QTest::qWait(100);
  QVERIFY(view.game().computerBusy());
  QCOMPARE(view.game().moves().size(), std::size_t{1});  // no reply yet

  WaitForTheHumansTurn(view);
  // After the computer's turn, the test waits for the animation to end too. The last frame is the
  // rules' board, with no half-turned discs.
  QTRY_VERIFY(!view.animation().running());
  QCOMPARE(view.game().moves().size(), std::size_t{2});
  QCOMPARE(view.backBuffer(), DesignedFrame(view, ratio));

  // A click during the computer's animation finishes it and is played.
  view.animation().SetDuration(10000);
  const int next = reversi::testing::FirstLegalSquare(view.game().state().board);
  ClickAt(view, ScaledCentre(view, next));
  QVERIFY(view.animation().running());
  // Finish ends the animation at once. The clicked square is then the human's second move, entry
  // 2.
  view.animation().Finish();
  WaitForTheHumansTurn(view);
  QCOMPARE(view.game().moves().at(2).move.square, next);
  // A take-back while the computer's move turns over shows the position it returns to.
  QTRY_VERIFY(view.animation().running());
  frame.CommandAction(ID_GAME_TAKE_BACK)->trigger();
  QVERIFY(!view.animation().running());
  QCOMPARE(view.game().moves().size(), std::size_t{2});
  QCOMPARE(view.backBuffer(), DesignedFrame(view, ratio));
}

void ReadablePlayTest::animationLeavesTheLearningFilesAsTheyWere() {
  // Index 0 holds the folder of the game played without animation, and index 1 the folder of the
  // game played with it.
  std::map<std::string, std::string> folders[2];
  for (const bool animate : {false, true}) {
    // Each run gets a separate folder and window, destroyed at the end of its pass of the loop.
    // The computer plays the same way in both runs.
    CMainFrame window(dir_->path() / (animate ? "on" : "off"),
                      std::make_unique<testing::FirstLegalSquare>());
    CQvReversiView& view = window.view();
    view.SetAnimateMoves(animate);
    // A 30 ms run keeps a full game short.
    view.animation().SetDuration(30);
    ResultBoxCloser closer;
    view.NewGameAsBlack();
    PlayToTheEnd(view);
    QTRY_VERIFY(!view.animation().running());
    folders[animate ? 1 : 0] = Files(dir_->path() / (animate ? "on" : "off"));
  }
  // Requiring more than three files means the comparison cannot pass on empty folders. Every file
  // must then have the same bytes with and without animation.
  QVERIFY(folders[0].size() > 3);
  QVERIFY(folders[0] == folders[1]);
}

void ReadablePlayTest::redoByMenuAndKeys() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  frame.show();
  QVERIFY(QTest::qWaitForWindowActive(&frame));
  QAction* redo = frame.CommandAction(ID_GAME_REDO);
  view.NewGameAsBlack();
  ClickAt(view, ScaledCentre(view, Square("d3")));
  WaitForTheHumansTurn(view);
  const Board after = view.game().state().board;
  const std::string log = reversi::testing::ReadBytes(dir_->path() / "headwork" / "b_log");
  QVERIFY(!redo->isEnabled());
  // Each round takes back with Ctrl+Z and redoes with one of the two redo keys, Ctrl+Shift+Z first
  // and then Ctrl+Y.
  for (const QKeyCombination keys : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z undoes the reply and the human's move together, back to a move count of 0.
    QCOMPARE(view.game().state().moveCount, 0);
    QVERIFY(redo->isEnabled());
    // One redo restores the board after the computer's reply as well. It leaves b_log with the
    // bytes it had before the take-back.
    QTest::keyClick(&view, keys.key(), keys.keyboardModifiers());
    QCOMPARE(view.game().state().board, after);
    QCOMPARE(reversi::testing::ReadBytes(dir_->path() / "headwork" / "b_log"), log);
    QVERIFY(!redo->isEnabled());
  }
  // No marks are left over from the take-backs and redos.
  QCOMPARE(view.backBuffer(), DesignedFrame(view, view.devicePixelRatioF()));
}

void ReadablePlayTest::cursorGivesWayToTheMouseAndToANewGame() {
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  view.NewGameAsBlack();
  // The first key only shows the cursor, on d4; Up then moves it to d3.
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Up);
  QCOMPARE(view.cursor(), std::optional<int>(Square("d3")));
  ClickAt(view, ScaledCentre(view, Square("f5")));
  // A mouse click hides the cursor.
  QCOMPARE(view.cursor(), std::nullopt);
  WaitForTheHumansTurn(view);
  QCOMPARE(view.backBuffer(), DesignedFrame(view, view.devicePixelRatioF()));
  // The next key brings it back where it was.
  QTest::keyClick(&view, Qt::Key_Left);
  QCOMPARE(view.cursor(), std::optional<int>(Square("d3")));
  view.NewGameAsWhite();
  // A new game hides the cursor and forgets its square. After the computer's opening move, the
  // next key shows the cursor on d4 again.
  QCOMPARE(view.cursor(), std::nullopt);
  WaitForTheHumansTurn(view);
  QTest::keyClick(&view, Qt::Key_Down);
  QCOMPARE(view.cursor(), std::optional<int>(Square("d4")));
}

void ReadablePlayTest::anInterruptedGameIsKeptAndResumed() {
  // The interrupted game is kept in a file in the headwork folder.
  const std::filesystem::path file = InterruptedGameFile(dir_->path() / "headwork");
  Board board;
  std::string blackLog;
  {
    // The first window runs in its own block. frame_.reset() destroys it, so the next MakeFrame
    // builds a second window over the same folder.
    CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
    CQvReversiView& view = frame.view();
    QCOMPARE(view.interruptedGameFile(), file);
    view.NewGameAsWhite();
    WaitForTheHumansTurn(view);
    ClickFirstLegalSquare(view);
    WaitForTheHumansTurn(view);
    // The level is changed through the menu after the moves, so the kept game must carry the new
    // level too.
    frame.CommandAction(LevelCommand(7))->trigger();
    board = view.game().state().board;
    blackLog = reversi::testing::ReadBytes(dir_->path() / "headwork" / "b_log");
    // No file exists while the window is open; closing it in mid-game writes one.
    QVERIFY(!std::filesystem::exists(file));
    frame.close();
    QVERIFY(std::filesystem::exists(file));
    frame_.reset();
  }
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  // The new window starts with an empty b_log. The learning log comes back only with the resumed
  // game.
  QCOMPARE(reversi::testing::ReadBytes(dir_->path() / "headwork" / "b_log"), std::string());
  QAction* resume = frame.CommandAction(ID_GAME_RESUME);
  // The command states are refreshed by hand before the resume command is checked.
  frame.menu().UpdateCommandStates();
  QVERIFY(resume->isEnabled());
  resume->trigger();
  QCOMPARE(view.game().state().board, board);
  QCOMPARE(view.game().state().humanIsWhite, true);
  QCOMPARE(view.game().settings().searchDepth, 7);
  QVERIFY(frame.CommandAction(LevelCommand(7))->isChecked());
  // Resuming restores the board, the human's colour, the search depth of 7 with its menu check,
  // and the b_log bytes. It then deletes the file and greys the command.
  QCOMPARE(reversi::testing::ReadBytes(dir_->path() / "headwork" / "b_log"), blackLog);
  QVERIFY(!std::filesystem::exists(file));
  QVERIFY(!resume->isEnabled());

  // A new game in the middle of this one keeps it again.
  view.NewGameAsBlack();
  QVERIFY(std::filesystem::exists(file));
  QVERIFY(resume->isEnabled());
}

void ReadablePlayTest::aDamagedKeptGameIsSetAsideWithAMessage() {
  const std::filesystem::path file = InterruptedGameFile(dir_->path() / "headwork");
  // A file whose header line is followed by a line that the resume treats as damaged.
  reversi::testing::WriteBytes(file, "QvReversi interrupted game 1\nhuman purple\n");
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  QAction* resume = frame.CommandAction(ID_GAME_RESUME);
  frame.menu().UpdateCommandStates();
  // The command is offered because the file exists; the damage comes to light only when the
  // command is triggered.
  QVERIFY(resume->isEnabled());
  ResultBoxCloser closer;
  resume->trigger();
  // Exactly one message box appears, naming the path the file is moved to: the original name with
  // .damaged added. The bytes move unchanged, and no game starts.
  QCOMPARE(closer.seen.size(), std::size_t{1});
  QVERIFY(closer.seen[0].text.contains(QString::fromStdString(file.string() + ".damaged")));
  QVERIFY(!std::filesystem::exists(file));
  QCOMPARE(reversi::testing::ReadBytes(file.string() + ".damaged"),
           std::string("QvReversi interrupted game 1\nhuman purple\n"));
  QCOMPARE(frame.view().game().state().gameActive, false);
  QVERIFY(!resume->isEnabled());
}

void ReadablePlayTest::switchesAndTheWindowSizeAreRemembered() {
  // decodeName turns the path's local 8-bit bytes into a QString.
  const QString settings = QFile::decodeName((dir_->path() / "qvreversi.conf").c_str());
  QSize designed;
  {
    CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
    // Each window is given the same settings file before it is shown.
    RememberViewSwitches(frame, settings);
    // The first window starts with both switches off.
    QVERIFY(!frame.view().showStatusLine());
    QVERIFY(!frame.view().animateMoves());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    designed = frame.size();
    frame.close();
    frame_.reset();
  }
  {
    // Closed at the designed size with nothing switched on: the next window is the same.
    CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
    RememberViewSwitches(frame, settings);
    QCOMPARE(frame.size(), designed);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Animation is switched on and the window resized, then closing the window stores both.
    frame.CommandAction(ID_VIEW_ANIMATION)->trigger();
    frame.resize(700, 640);
    QTRY_COMPARE(frame.size(), QSize(700, 640));
    frame.close();
    frame_.reset();
  }
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  RememberViewSwitches(frame, settings);
  // The third window opens with animation on, the status line still off and the size it was closed
  // at.
  QVERIFY(frame.view().animateMoves());
  QVERIFY(!frame.view().showStatusLine());
  QCOMPARE(frame.size(), QSize(700, 640));
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  // The window is 640 high and wider than that, so the board's side is the view's height: the
  // window's height less the menu bar.
  QCOMPARE(frame.view().placement().side, 640 - frame.menuBar()->height());
}

}  // namespace reversi::ui

// As in the other suite, QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(reversi::ui::ReadablePlayTest)
#include "readable_play_test.moc"
