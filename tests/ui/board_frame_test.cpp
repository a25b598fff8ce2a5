// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of the board view's frames: the first frame, the hints, the marker and the
// count lines, checked on the view's own back buffer and on frames drawn directly.
#include <QFontMetrics>
#include <QRawFont>
#include <QtTest>

#include <fstream>

#include "core/board_text.h"
#include "learning/position_key.h"
#include "test_searchers.h"
#include "tests/support/temp_dir.h"
#include "ui/board_painter.h"
#include "ui/main_frame.h"
#include "ui/marker_bitmap.h"
#include "ui/qv_reversi_view.h"

namespace reversi::ui {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 200, 0);
const QColor kHighlight(100, 255, 20);
const QColor kHighlightOutline(20, 255, 20);
const QColor kBlue(0, 0, 200);
const QColor kLightRed(255, 100, 100);
const QColor kStarYellow(255, 250, 0);

// How many pixels of `colour` lie in the rectangle.
int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) ++count;
    }
  }
  return count;
}

// Where the two count lines are drawn: their 25-pixel cells from (15, 370) and (255, 370).
const QRect kYouLine(15, 370, 230, 27);
const QRect kComLine(255, 370, 142, 27);

// The centre of the learned-move star of a square: the middle of its 38 x 38 cell.
QPoint StarCentre(int square) {
  return QPoint(square % 8 * 50 + 5 + 14, square / 8 * 50 + 5 + 19);
}

GameState ActiveGame(const char* picture, int humanIsWhite, int whiteToMove) {
  GameState state;
  state.board = BoardFromPicture(picture).value();
  state.board.whiteToMove = whiteToMove;
  state.humanIsWhite = humanIsWhite;
  state.gameActive = true;
  return state;
}

constexpr char kStartPicture[] = R"(
  ........
  ........
  ........
  ...OX...
  ...XO...
  ........
  ........
  ........)";

QImage DrawFrame(const GameState& state, std::optional<int> marker) {
  QImage frame(400, 400, QImage::Format_RGB32);
  frame.fill(Qt::black);
  DrawBoardFrame(frame, state, marker, MakeMarkerBitmap());
  return frame;
}

}  // namespace

class BoardFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void firstFrameShowsTheStartPosition();
  void highlightMarksExactlyTheHumansLegalSquares();
  void highlightGoesWhenToggledOffAndComesBack();
  void countLinesTakeTheColourOfTheSideCounted();
  void markerSitsOnTheLearnedSquare_data();
  void markerSitsOnTheLearnedSquare();
  void markerNeedsAValidSquareAndTheHumansTurn();
  void markerComesFromTheLearnedMoveFile_data();
  void markerComesFromTheLearnedMoveFile();
  void fontHasJapaneseGlyphsAndTheDesignedCell();

 private:
  reversi::testing::TempDir dir_;
};

void BoardFrameTest::firstFrameShowsTheStartPosition() {
  CMainFrame frame(dir_.path() / "headwork", std::make_unique<testing::FirstLegalSquare>());
  const QImage& image = frame.view().backBuffer();
  QCOMPARE(image.size(), QSize(400, 400));
  QCOMPARE(image.format(), QImage::Format_RGB32);

  // Border: two pixels left, top and right, three at the bottom; column 399 stays black.
  for (int i : {0, 100, 250, 396}) {
    for (int edge : {0, 1, 397, 398, 399})
      QCOMPARE(image.pixelColor(edge, i), kBlack);
    for (int edge : {0, 1, 397, 398, 399})
      QCOMPARE(image.pixelColor(i, edge), kBlack);
  }
  QCOMPARE(image.pixelColor(2, 2), kGreen);
  QCOMPARE(image.pixelColor(396, 396), kGreen);

  // Grid rows and columns 49..349, from pixel 0 to 398; the squares between stay green.
  for (int k = 1; k <= 7; ++k) {
    const int line = k * 50 - 1;
    for (int along : {2, 30, 120, 396}) {
      QCOMPARE(image.pixelColor(along, line), kBlack);
      QCOMPARE(image.pixelColor(line, along), kBlack);
    }
    QCOMPARE(image.pixelColor(line - 1, 10), kGreen);
    QCOMPARE(image.pixelColor(line + 1, 10), kGreen);
    QCOMPARE(image.pixelColor(10, line + 1), kGreen);
  }

  // Star points: seven pixels across on the corners of the four centre squares.
  for (QPoint dot : {QPoint(149, 149), QPoint(249, 149), QPoint(149, 249), QPoint(249, 249)}) {
    QCOMPARE(image.pixelColor(dot + QPoint(-2, -2)), kBlack);
    QCOMPARE(image.pixelColor(dot + QPoint(2, 2)), kBlack);
    QCOMPARE(image.pixelColor(dot + QPoint(-5, -5)), kGreen);
  }

  // The four centre discs, 43 pixels across, white on (3, 3) and (4, 4).
  QCOMPARE(image.pixelColor(174, 174), kWhite);
  QCOMPARE(image.pixelColor(224, 224), kWhite);
  QCOMPARE(image.pixelColor(224, 174), kBlack);
  QCOMPARE(image.pixelColor(174, 224), kBlack);
  QCOMPARE(image.pixelColor(174, 154), kWhite);  // 20 pixels up from the centre
  QCOMPARE(image.pixelColor(152, 152), kGreen);  // outside the disc's corner

  // No game yet: no highlight and no marker anywhere.
  QCOMPARE(CountPixels(image, image.rect(), kHighlight), 0);
  QCOMPARE(CountPixels(image, image.rect(), kStarYellow), 0);

  // "You  2" in blue, "Com  2" in light red, each only in its own line.
  QVERIFY(CountPixels(image, kYouLine, kBlue) > 20);
  QCOMPARE(CountPixels(image, kYouLine, kLightRed), 0);
  QVERIFY(CountPixels(image, kComLine, kLightRed) > 20);
  QCOMPARE(CountPixels(image, kComLine, kBlue), 0);
  QCOMPARE(CountPixels(image, QRect(0, 0, 400, 365), kBlue), 0);
}

void BoardFrameTest::highlightMarksExactlyTheHumansLegalSquares() {
  CMainFrame frame(dir_.path() / "headwork", std::make_unique<testing::FirstLegalSquare>());
  frame.view().NewGameAsBlack();
  const QImage& image = frame.view().backBuffer();
  const Board& board = frame.view().game().state().board;
  int highlighted = 0;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const bool legal = board.IsLegalMove(x, y) == 1;
      const QColor inside = image.pixelColor(x * 50 + 10, y * 50 + 10);
      if (legal) {
        ++highlighted;
        QCOMPARE(inside, kHighlight);
        // Outlined by the highlight pen on the square's outermost pixels (x*50..x*50+48).
        QCOMPARE(image.pixelColor(x * 50 + 48, y * 50 + 10), kHighlightOutline);
        QCOMPARE(image.pixelColor(x * 50 + 10, y * 50 + 48), kHighlightOutline);
      } else if (board.At(x, y) == kEmpty) {
        QCOMPARE(inside, kGreen);
      }
    }
  }
  QCOMPARE(highlighted, 4);
}

void BoardFrameTest::highlightGoesWhenToggledOffAndComesBack() {
  CMainFrame frame(dir_.path() / "headwork", std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  view.NewGameAsBlack();
  const QPoint d3(3 * 50 + 10, 2 * 50 + 10);
  QCOMPARE(view.backBuffer().pixelColor(d3), kHighlight);
  view.ToggleShowLegalMoves();
  QCOMPARE(view.backBuffer().pixelColor(d3), kGreen);
  QCOMPARE(CountPixels(view.backBuffer(), view.backBuffer().rect(), kHighlight), 0);
  view.ToggleShowLegalMoves();
  QCOMPARE(view.backBuffer().pixelColor(d3), kHighlight);
}

void BoardFrameTest::countLinesTakeTheColourOfTheSideCounted() {
  CMainFrame frame(dir_.path() / "headwork", std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  view.NewGameAsWhite();
  // The computer (black) opens from the event loop, on the worker thread.
  QTRY_VERIFY(!view.game().computerBusy());
  QCOMPARE(view.game().state().moveCount, 1);
  const QImage& image = view.backBuffer();
  QVERIFY(CountPixels(image, kYouLine, kLightRed) > 20);
  QCOMPARE(CountPixels(image, kYouLine, kBlue), 0);
  QVERIFY(CountPixels(image, kComLine, kBlue) > 20);
  QCOMPARE(CountPixels(image, kComLine, kLightRed), 0);
  // The human's turn again: white's legal squares are highlighted.
  QVERIFY(CountPixels(image, image.rect(), kHighlight) > 0);
}

void BoardFrameTest::markerSitsOnTheLearnedSquare_data() {
  QTest::addColumn<int>("square");
  QTest::addColumn<int>("humanIsWhite");
  QTest::newRow("d3 for black") << 19 << 0;
  QTest::newRow("a1 corner") << 0 << 0;
  QTest::newRow("h8 corner, human white") << 63 << 1;
}

void BoardFrameTest::markerSitsOnTheLearnedSquare() {
  QFETCH(int, square);
  QFETCH(int, humanIsWhite);
  const GameState state = ActiveGame(kStartPicture, humanIsWhite, humanIsWhite);
  const QImage image = DrawFrame(state, square);
  const int left = square % 8 * 50 + 5;
  const int top = square / 8 * 50 + 5;
  // The body of the star in its colour; the cell's corners show the square through.
  QCOMPARE(image.pixelColor(StarCentre(square)), kStarYellow);
  const QColor cornerBefore = DrawFrame(state, std::nullopt).pixelColor(left + 36, top + 1);
  QCOMPARE(image.pixelColor(left + 36, top + 18), cornerBefore);
  QCOMPARE(image.pixelColor(left + 36, top + 1), cornerBefore);
  // Every star pixel lies inside the 38 x 38 cell.
  const int yellow = CountPixels(image, image.rect(), kStarYellow);
  QVERIFY(yellow > 100);
  QCOMPARE(CountPixels(image, QRect(left, top, 38, 38), kStarYellow), yellow);
}

void BoardFrameTest::markerNeedsAValidSquareAndTheHumansTurn() {
  const GameState humanToMove = ActiveGame(kStartPicture, 0, 0);
  for (int damaged : {64, -1, 1000}) {
    const QImage image = DrawFrame(humanToMove, damaged);
    QCOMPARE(CountPixels(image, image.rect(), kStarYellow), 0);
    QCOMPARE(image, DrawFrame(humanToMove, std::nullopt));
  }
  GameState computerToMove = humanToMove;
  computerToMove.board.whiteToMove = 1;
  QCOMPARE(CountPixels(DrawFrame(computerToMove, 19), QRect(0, 0, 400, 400), kStarYellow), 0);
  GameState ended = humanToMove;
  ended.gameActive = false;
  QCOMPARE(CountPixels(DrawFrame(ended, 19), QRect(0, 0, 400, 400), kStarYellow), 0);
  GameState markerOff = humanToMove;
  markerOff.showLearnedMove = false;
  QCOMPARE(CountPixels(DrawFrame(markerOff, 19), QRect(0, 0, 400, 400), kStarYellow), 0);
  // Whether the computer uses learned moves plays no part in the marker.
  GameState notUsing = humanToMove;
  notUsing.useLearned = false;
  QVERIFY(CountPixels(DrawFrame(notUsing, 19), QRect(0, 0, 400, 400), kStarYellow) > 0);
}

void BoardFrameTest::markerComesFromTheLearnedMoveFile_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<int>("markedSquare");  // -1: no marker
  QTest::newRow("d3") << QByteArray("19\n") << 19;
  QTest::newRow("f5 with a carriage return") << QByteArray("37\r\n") << 37;
  QTest::newRow("past the board") << QByteArray("64\n") << -1;
  QTest::newRow("negative") << QByteArray("-3\n") << -1;
  QTest::newRow("occupied square") << QByteArray("27\n") << -1;
  QTest::newRow("empty but illegal") << QByteArray("0\n") << -1;
  QTest::newRow("no number") << QByteArray("xx\n") << -1;
}

void BoardFrameTest::markerComesFromTheLearnedMoveFile() {
  QFETCH(QByteArray, content);
  QFETCH(int, markedSquare);
  reversi::testing::TempDir dir;
  CMainFrame frame(dir.path() / "headwork", std::make_unique<testing::FirstLegalSquare>());
  CQvReversiView& view = frame.view();
  const std::filesystem::path file =
      dir.path() / "headwork" / PositionKey(view.game().state().board, reversi::kBlack);
  std::ofstream(file, std::ios::binary) << content.toStdString();
  view.NewGameAsBlack();
  const QImage& image = view.backBuffer();
  const int yellow = CountPixels(image, image.rect(), kStarYellow);
  if (markedSquare < 0) {
    QCOMPARE(yellow, 0);
    return;
  }
  QCOMPARE(image.pixelColor(StarCentre(markedSquare)), kStarYellow);
  const QRect cell(markedSquare % 8 * 50 + 5, markedSquare / 8 * 50 + 5, 38, 38);
  QCOMPARE(CountPixels(image, cell, kStarYellow), yellow);
  // Switched off, the marker goes at once; on the computer's turn it is not shown.
  view.ToggleShowLearnedMove();
  QCOMPARE(CountPixels(image, image.rect(), kStarYellow), 0);
  view.ToggleShowLearnedMove();
  QVERIFY(CountPixels(image, image.rect(), kStarYellow) > 0);
}

void BoardFrameTest::fontHasJapaneseGlyphsAndTheDesignedCell() {
  const QRawFont gothic = QRawFont::fromFont(QFont(QStringLiteral("IPAGothic")));
  QVERIFY(gothic.isValid());
  QVERIFY2(gothic.familyName().contains(QStringLiteral("IPA")), qPrintable(gothic.familyName()));
  for (QChar glyph : QString::fromUtf8("ゲーム学習表示（"))
    QVERIFY(gothic.supportsCharacter(glyph));

  QFont count(QStringLiteral("IPAGothic"));
  count.setPixelSize(23);
  count.setStretch(130);
  count.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(count);
  QCOMPARE(metrics.height(), 25);
  QCOMPARE(metrics.averageCharWidth(), 15);
}

}  // namespace reversi::ui

QTEST_MAIN(reversi::ui::BoardFrameTest)
#include "board_frame_test.moc"
