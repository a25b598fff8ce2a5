// SPDX-License-Identifier: GPL-3.0-or-later
// What the window adds for the player: the last-move marker, the pass notice, take-back,
// the hint, keyboard play and the record of finished games. With the switches off, every
// frame is the designed one.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/board_text.h"
#include "engine/reference_search.h"
#include "game/levels.h"
#include "game/transcript.h"
#include "test_searchers.h"
#include "tests/support/board_picture.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"
#include "ui/board_painter.h"
#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/marker_bitmap.h"
#include "ui/qv_reversi_view.h"
#include "window_driving.h"
#include "window_fixture.h"

namespace reversi::ui {
namespace {

// Each colour is compared exactly against one sample pixel of its mark, so a change to how the
// painter colours the last-move dot, the hint ring or the cursor frame has to be made here too.
const QColor kLastMoveDot(230, 20, 40);
const QColor kHintRing(0, 110, 255);
const QColor kCursorFrame(255, 220, 0);

// value() throws std::bad_optional_access for a name ParseSquareName rejects, so a mistyped name
// stops the test instead of clicking some other square.
int Square(const char* name) {
  return ParseSquareName(name).value();
}

// Squares are 50 pixels wide at the designed size and are numbered row by row. Square 19 (column
// 3, row 2) therefore has its centre at (174, 124). This holds only while the view is unscaled at
// 400 by 400.
QPoint Centre(int square) {
  return QPoint(square % 8 * 50 + 24, square / 8 * 50 + 24);
}

// The frame as the design draws it for the view's state: no added marks.
QImage DesignedFrame(const CQvReversiView& view) {
  // Built at a device pixel ratio of 1, so comparisons with the view's back buffer assume the test
  // runs at that ratio. The learned-move star is added under the same ShowsLearnedMarker condition
  // the view uses, which leaves only the marks under test to make a difference.
  QImage frame = MakeBackBuffer(1.0);
  const GameState& state = view.game().state();
  std::optional<int> star;
  if (ShowsLearnedMarker(state)) star = view.game().LearnedMoveForHuman();
  DrawBoardFrame(frame, state, star, MakeMarkerBitmap());
  return frame;
}

// The pixels where two frames differ lie all inside the square; at least one does.
bool DifferOnlyIn(const QImage& a, const QImage& b, int square) {
  // The 50-pixel cell of the square. A differing pixel anywhere outside it fails at once. A pair
  // of frames with no difference at all also fails, so a mark that was never drawn cannot pass.
  const QRect area(square % 8 * 50, square / 8 * 50, 50, 50);
  int differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (!area.contains(x, y)) return false;
      ++differ;
    }
  }
  return differ > 0;
}

void Click(CQvReversiView& view, int square) {
  // Empty modifiers: a plain left click at the square's centre.
  QTest::mouseClick(&view, Qt::LeftButton, {}, Centre(square));
}

// An active game in the picture, the human to move.
void SetUpPosition(CQvReversiView& view, const char* picture, int moveCount, int humanIsWhite) {
  // Writes the fields straight into the state without playing any moves, so the position need not
  // arise from the start.
  GameState& state = view.game().mutable_state();
  state.board = reversi::testing::Picture(picture, humanIsWhite);
  state.moveCount = moveCount;
  state.humanIsWhite = humanIsWhite;
  state.gameActive = true;
}

}  // namespace

class PlayerComfortsTest : public QObject, protected WindowFixture {
  Q_OBJECT

 private slots:
  // QtTest runs init before every test slot and cleanup after it, so each test gets the window the
  // fixture sets up.
  void init() { StartWindowTest(); }
  void cleanup() { FinishWindowTest(); }

  void lastMoveMarkerIsOffByDefaultAndMarksEitherSidesMove();
  void lastMoveMarkerShowsTheHumansMoveWhileTheComputerThinks();
  void passesAreToldInTheTitleAndTheMarkerStays_data();
  void passesAreToldInTheTitleAndTheMarkerStays();
  void takeBackIsGreyedWhileTheComputerThinksAndUndoesWithCtrlZ();
  void hintIsTheSearchsMoveUntilTheNextMove();
  void keyboardMovesEqualClicks();
  void finishedGamesAreRecordedAndTheTranscriptCopied();
};

void PlayerComfortsTest::lastMoveMarkerIsOffByDefaultAndMarksEitherSidesMove() {
  // FirstLegalSquare fixes the computer's reply, so the whole sequence repeats exactly. The first
  // comparison shows the marker starts switched off: after a full exchange the frame is still the
  // designed one.
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  view.NewGameAsBlack();
  Click(view, Square("d3"));
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
  QCOMPARE(view.backBuffer(), DesignedFrame(view));

  // Switching the marker on puts the dot on white's reply, the newest entry in the move history,
  // and changes nothing outside that square.
  frame.CommandAction(ID_VIEW_LAST_MOVE)->trigger();
  const int reply = view.game().moves().back().move.square;
  QCOMPARE(view.game().moves().back().move.colour, kWhite);
  QCOMPARE(view.backBuffer().pixelColor(Centre(reply)), kLastMoveDot);
  QVERIFY(DifferOnlyIn(view.backBuffer(), DesignedFrame(view), reply));

  // The same command switches the marker off again, and the frame goes back to the designed one.
  frame.CommandAction(ID_VIEW_LAST_MOVE)->trigger();
  QCOMPARE(view.backBuffer(), DesignedFrame(view));
}

void PlayerComfortsTest::lastMoveMarkerShowsTheHumansMoveWhileTheComputerThinks() {
  // These flags are shared with the searcher. started turns true once the computer is thinking,
  // which is the moment the marker is checked; the search does not end by itself.
  std::atomic<bool> started{false};
  std::atomic<bool> stopped{false};
  CMainFrame& frame = MakeFrame(std::make_unique<testing::SearchUntilStopped>(started, stopped));
  CQvReversiView& view = frame.view();
  view.SetShowLastMove(true);
  view.NewGameAsBlack();
  Click(view, Square("d3"));
  QTRY_VERIFY_WITH_TIMEOUT(started.load(), 10000);
  // The computer has not answered yet, so the newest move, and the dot, is the human's d3.
  QCOMPARE(view.backBuffer().pixelColor(Centre(Square("d3"))), kLastMoveDot);
  QVERIFY(DifferOnlyIn(view.backBuffer(), DesignedFrame(view), Square("d3")));
  // The window is closed while the search is still running.
  frame.close();
}

// Each row gives an active position (eight space-separated ranks of X, O and .), its move count
// and which side the human plays. It also gives the square the human clicks, the square that must
// carry the dot afterwards and the text the title gains.
void PlayerComfortsTest::passesAreToldInTheTitleAndTheMarkerStays_data() {
  QTest::addColumn<QString>("picture");
  QTest::addColumn<int>("moveCount");
  QTest::addColumn<int>("humanIsWhite");
  QTest::addColumn<QString>("click");
  QTest::addColumn<QString>("marked");
  QTest::addColumn<QString>("notice");
  // The computer (black) has no move after white's g8: the mark stays on g8.
  QTest::newRow("the computer passes")
      << ".X.XXOOO .XXXXXOO OXOOXOXO OXOOXXXX OOXXXOXX OXXXXXOX OXOXXXXX .XXXXX.X" << 55 << 1
      << "g8"
      << "g8"
      << " (Com passed)";
  // White answers h8, black has no move, white plays g2.
  QTest::newRow("the human passes")
      << "OOOOOOO. OOOOOO.O OOOOOXXX OOXOXOXO OOOXOXXO OOXXXXXO OXOOOXX. XXXXXXX." << 56 << 0
      << "h7"
      << "g2"
      << " (You passed)";
}

void PlayerComfortsTest::passesAreToldInTheTitleAndTheMarkerStays() {
  QFETCH(QString, picture);
  QFETCH(int, moveCount);
  QFETCH(int, humanIsWhite);
  QFETCH(QString, click);
  QFETCH(QString, marked);
  QFETCH(QString, notice);
  // ReferenceSearch plays the computer's real reply, which the rows rely on to reach the passes
  // they describe.
  CMainFrame& frame = MakeFrame(std::make_unique<ReferenceSearch>());
  CQvReversiView& view = frame.view();
  view.SetShowLastMove(true);
  // The QByteArray from toUtf8 lives until the end of the full expression, which is long enough
  // for the call.
  SetUpPosition(view, picture.toUtf8().constData(), moveCount, humanIsWhite);
  // Before the click the title carries no pass notice.
  QCOMPARE(frame.windowTitle(), QStringLiteral("Quorvalen for ReversiGame"));
  Click(view, Square(click.toUtf8().constData()));
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
  // A pass does not end the game: it is still active once the computer has finished.
  QCOMPARE(view.game().state().gameActive, true);
  const int square = Square(marked.toUtf8().constData());
  QCOMPARE(view.backBuffer().pixelColor(Centre(square)), kLastMoveDot);
  QCOMPARE(frame.windowTitle(), QStringLiteral("Quorvalen for ReversiGame") + notice);
}

void PlayerComfortsTest::takeBackIsGreyedWhileTheComputerThinksAndUndoesWithCtrlZ() {
  // Take-back is unavailable while there are no moves, and it stays unavailable while the computer
  // thinks.
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  frame.show();
  // Key presses are sent only after the frame is shown and active.
  QVERIFY(QTest::qWaitForWindowActive(&frame));
  QAction* takeBack = frame.CommandAction(ID_GAME_TAKE_BACK);
  view.NewGameAsBlack();
  QVERIFY(!takeBack->isEnabled());
  const Board start = view.game().state().board;
  Click(view, Square("d3"));
  // Checked right after the click, with no events processed in between: the computer's turn starts
  // within the click itself.
  QVERIFY(view.game().computerBusy());
  QVERIFY(!takeBack->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
  QVERIFY(takeBack->isEnabled());

  // One Ctrl+Z returns to the start position with a move count of 0. It takes back the computer's
  // reply together with the human's move, and it leaves the b_log file in the headwork folder
  // empty.
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(view.game().state().board, start);
  QCOMPARE(view.game().state().moveCount, 0);
  QVERIFY(!takeBack->isEnabled());
  QCOMPARE(reversi::testing::ReadBytes(dir_->path() / "headwork" / "b_log"), std::string());
  QCOMPARE(view.backBuffer(), DesignedFrame(view));
}

void PlayerComfortsTest::hintIsTheSearchsMoveUntilTheNextMove() {
  CMainFrame& frame = MakeFrame(std::make_unique<ReferenceSearch>());
  CQvReversiView& view = frame.view();
  frame.show();
  QVERIFY(QTest::qWaitForWindowActive(&frame));
  // At level 3 with the human as white, the computer opens the game. The hint is checked only once
  // the human is to move.
  view.SetLevel(3);
  view.NewGameAsWhite();
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
  QVERIFY(frame.CommandAction(ID_VIEW_HINT)->isEnabled());

  // The H key starts the hint. It arrives later, hence the wait.
  QTest::keyClick(&view, Qt::Key_H);
  QTRY_VERIFY_WITH_TIMEOUT(view.marks().hint().has_value(), 10000);
  ReferenceSearch search;
  // A second ReferenceSearch, given the same request built from the game's state and settings,
  // must find the same square. The hint therefore has to come from that search alone.
  const std::atomic<bool> stop{false};
  const int expected =
      search.Search(MakeHintRequest(view.game().state(), view.game().settings()), stop).square;
  QCOMPARE(*view.marks().hint(), expected);
  // 14 pixels left of the centre, on the middle row, where the ring is drawn: for square 19 that
  // is (160, 124).
  const QPoint ringLeft(expected % 8 * 50 + 10, expected / 8 * 50 + 24);
  QCOMPARE(view.backBuffer().pixelColor(ringLeft), kHintRing);
  QVERIFY(DifferOnlyIn(view.backBuffer(), DesignedFrame(view), expected));
  // While the hint is shown the command is greyed, so it cannot be asked for twice.
  QVERIFY(!frame.CommandAction(ID_VIEW_HINT)->isEnabled());  // shown already

  Click(view, expected);
  // The human's move clears the hint at once, before the computer answers, and the final frame has
  // no ring.
  QVERIFY(!view.marks().hint().has_value());
  QTRY_VERIFY_WITH_TIMEOUT(!view.game().computerBusy(), 10000);
  QCOMPARE(view.backBuffer(), DesignedFrame(view));
}

void PlayerComfortsTest::keyboardMovesEqualClicks() {
  CMainFrame& clicked = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  // The second frame lives in its own folder, so the two games do not share files. Both frames use
  // FirstLegalSquare, so the computer answers the same way in each.
  CMainFrame keyed(dir_->path() / "other", std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& mouse = clicked.view();
  CQvReversiView& keys = keyed.view();
  mouse.NewGameAsBlack();
  keys.NewGameAsBlack();

  QTest::keyClick(&keys, Qt::Key_Right);  // the first key only shows the cursor, on d4
  // The cursor frame is sampled two pixels inside the left edge of column 3, row 3, half way down
  // the cell.
  QCOMPARE(keys.cursor(), std::optional<int>(Square("d4")));
  QCOMPARE(keys.backBuffer().pixelColor(QPoint(3 * 50 + 2, 3 * 50 + 24)), kCursorFrame);
  QVERIFY(DifferOnlyIn(keys.backBuffer(), DesignedFrame(keys), Square("d4")));

  // Plays up to six human moves, stopping early if the game ends. Each target is the last legal
  // square of the mouse game's board, which the keyboard game matches as long as both have played
  // alike.
  for (int move = 0; move < 6 && mouse.game().state().gameActive; ++move) {
    const int target = reversi::testing::LastLegalSquare(mouse.game().state().board);
    Click(mouse, target);
    // The cursor walks to the target, columns first and then rows. No square is more than 14 steps
    // away, so the limit of 16 only stops a cursor that has stopped moving.
    for (int steps = 0; keys.cursor() != target && steps < 16; ++steps) {
      const int at = keys.cursor().value();
      if (at % 8 != target % 8) {
        QTest::keyClick(&keys, at % 8 < target % 8 ? Qt::Key_Right : Qt::Key_Left);
      } else {
        QTest::keyClick(&keys, at / 8 < target / 8 ? Qt::Key_Down : Qt::Key_Up);
      }
    }
    // Return and Space alternate, so both keys are shown to confirm a move.
    QTest::keyClick(&keys, move % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!mouse.game().computerBusy() && !keys.game().computerBusy(), 10000);
  }
  QCOMPARE(Transcript(keys.game().moves()), Transcript(mouse.game().moves()));
  QCOMPARE(keys.game().state().board, mouse.game().state().board);
  // Six human moves plus six replies make 12.
  QCOMPARE(keys.game().state().moveCount, 12);
}

void PlayerComfortsTest::finishedGamesAreRecordedAndTheTranscriptCopied() {
  // Finished games are recorded in games.txt in the fixture's folder.
  CMainFrame& frame = MakeFrame(std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  QCOMPARE(view.finishedGamesFile(), dir_->path() / "games.txt");
  // ResultBoxCloser deals with the result box that the end of the game brings up.
  ResultBoxCloser closer;
  view.NewGameAsBlack();
  PlayToTheEnd(view);
  // Once the game is over, nothing can be taken back.
  QVERIFY(!frame.CommandAction(ID_GAME_TAKE_BACK)->isEnabled());

  const std::vector<std::string> lines =
      reversi::testing::SplitLines(reversi::testing::ReadBytes(view.finishedGamesFile()));
  // Exactly one game finished, so there is exactly one line: the transcript, a space, then the
  // score.
  QCOMPARE(lines.size(), std::size_t{1});
  const std::size_t space = lines[0].find(' ');
  const std::string transcript = lines[0].substr(0, space);
  // The transcript replays under the rules (a side without a move passes) to the final
  // board, whose discs the line gives.
  Board board;
  board.SetStartPosition();
  // Each square takes two characters with no separator, and passes are not written at all. That is
  // why the replay below toggles the side to move whenever it has no legal move.
  QCOMPARE(transcript.size() % 2, std::size_t{0});
  for (std::size_t at = 0; at < transcript.size(); at += 2) {
    const std::optional<int> square = ParseSquareName(transcript.substr(at, 2));
    QVERIFY(square.has_value());
    if (!board.HasLegalMove()) board.ToggleSideToMove();
    QVERIFY2(board.IsLegalSquare(*square), transcript.c_str());
    board.Play(*square);
  }
  // The replay must reach the game's own final board. The score after the space is black's discs
  // then white's, counted on that board.
  QCOMPARE(board.cells, view.game().state().board.cells);
  QCOMPARE(lines[0].substr(space + 1), std::to_string(board.CountDiscs(kBlack)) + "-" +
                                           std::to_string(board.CountDiscs(kWhite)));

  // The copy command puts just the transcript, without the score, on the clipboard.
  frame.CommandAction(ID_GAME_COPY_TRANSCRIPT)->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(transcript));
}

}  // namespace reversi::ui

// QTEST_MAIN supplies main, which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(reversi::ui::PlayerComfortsTest)
#include "player_comforts_test.moc"
