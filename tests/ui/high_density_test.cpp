// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a high-density screen: at a device pixel ratio of 2 (a 200 % desktop) the
// back buffer has the screen's resolution, and the board's shapes keep their places while
// their edges and the count text get the detail of a drawing made at that resolution.
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "core/board_text.h"
#include "test_searchers.h"
#include "tests/support/temp_dir.h"
#include "ui/about_dialog.h"
#include "ui/app_icon.h"
#include "ui/board_painter.h"
#include "ui/main_frame.h"
#include "ui/marker_bitmap.h"
#include "ui/qv_reversi_view.h"

namespace reversi::ui {
namespace {

constexpr qreal kScreenRatio = 2.0;
const QRgb kGreen = qRgb(0, 200, 0);
const QRgb kBlue = qRgb(0, 0, 200);

// Black to move in an active game with the hints on: discs of both colours, highlighted
// squares, the learned-move star on d3 and the two count lines.
GameState Position() {
  GameState state;
  state.board = BoardFromPicture(R"(
    ........
    ........
    ........
    ...OX...
    ...XO...
    ........
    ........
    ........)")
                    .value();
  state.gameActive = true;
  return state;
}

QImage Frame(qreal ratio) {
  QImage frame = MakeBackBuffer(ratio);
  DrawBoardFrame(frame, Position(), 19, MakeMarkerBitmap(ratio));
  return frame;
}

// The number of logical pixels in `area` whose 2 x 2 device pixels are not all alike:
// detail that a 400 x 400 frame blown up to twice its size cannot have.
int FinerThanALogicalPixel(const QImage& frame, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb corner = frame.pixel(2 * x, 2 * y);
      if (frame.pixel(2 * x + 1, 2 * y) != corner || frame.pixel(2 * x, 2 * y + 1) != corner ||
          frame.pixel(2 * x + 1, 2 * y + 1) != corner) {
        ++count;
      }
    }
  }
  return count;
}

// The bounding box and the number of the device pixels of `colour` in `area`.
struct Ink {
  QRect box;
  int pixels = 0;
};
Ink InkOf(const QImage& image, const QRect& area, QRgb colour) {
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != colour) continue;
      ink.box |= QRect(x, y, 1, 1);
      ++ink.pixels;
    }
  }
  return ink;
}

}  // namespace

class HighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void viewDrawsAtTheScreensRatio();
  void shapesKeepTheirPlaces_data();
  void shapesKeepTheirPlaces();
  void discEdgeIsThatOfANativeDrawing();
  void countTextHasTheDetailOfANativeDrawing();
  void aboutBoxIconIsDrawnAtTheScreensRatio();
};

void HighDensityTest::viewDrawsAtTheScreensRatio() {
  reversi::testing::TempDir dir;
  CMainFrame frame(dir.path() / "headwork", std::make_unique<testing::FirstLegalSquare>());
  frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&frame));
  CQvReversiView& view = frame.view();
  QCOMPARE(view.devicePixelRatioF(), kScreenRatio);
  QCOMPARE(view.size(), QSize(400, 400));
  view.NewGameAsBlack();

  const QImage& buffer = view.backBuffer();
  QCOMPARE(buffer.size(), QSize(800, 800));
  QCOMPARE(buffer.devicePixelRatio(), kScreenRatio);
  QImage expected = MakeBackBuffer(kScreenRatio);
  DrawBoardFrame(expected, view.game().state(), std::nullopt, MakeMarkerBitmap(kScreenRatio));
  QCOMPARE(buffer, expected);
  // The screen gets the buffer pixel for pixel, not scaled.
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), QSize(800, 800));
  QVERIFY(shown == buffer);
}

void HighDensityTest::shapesKeepTheirPlaces_data() {
  QTest::addColumn<qreal>("ratio");
  QTest::newRow("200 %") << 2.0;
  QTest::newRow("150 %") << 1.5;
}

// Every logical pixel of the board whose neighbours all share its colour at ratio 1 (all
// but the edges of shapes) has that colour in every device pixel centred inside it at a
// higher ratio. The count text below the board is hinted anew for each size; its own test
// follows.
void HighDensityTest::shapesKeepTheirPlaces() {
  QFETCH(qreal, ratio);
  const QImage one = Frame(1.0);
  const QImage dense = Frame(ratio);
  QCOMPARE(dense.size(), QSize(qCeil(400 * ratio), qCeil(400 * ratio)));
  auto inside = [ratio](int logical) {
    // Device pixels d with (d + 0.5) / ratio in [logical, logical + 1).
    return std::pair(qCeil(logical * ratio - 0.5), qCeil((logical + 1) * ratio - 0.5));
  };
  int checked = 0;
  for (int y = 1; y < 365; ++y) {
    for (int x = 1; x < 399; ++x) {
      const QRgb colour = one.pixel(x, y);
      bool interior = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
          interior = interior && one.pixel(x + dx, y + dy) == colour;
      }
      if (!interior) continue;
      const auto [left, right] = inside(x);
      const auto [top, bottom] = inside(y);
      for (int dy = top; dy < bottom; ++dy) {
        for (int dx = left; dx < right; ++dx) {
          if (dense.pixel(dx, dy) != colour)
            QFAIL(qPrintable(QStringLiteral("logical pixel %1, %2").arg(x).arg(y)));
          ++checked;
        }
      }
    }
  }
  QVERIFY(checked > 90000);
}

// The disc on e4 against the same ellipse drawn straight onto an 800 x 800 image.
void HighDensityTest::discEdgeIsThatOfANativeDrawing() {
  const QImage dense = Frame(kScreenRatio);
  QImage native(800, 800, QImage::Format_RGB32);
  native.fill(kGreen);
  {
    QPainter painter(&native);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::black);
    painter.drawEllipse(2 * 203, 2 * 153, 2 * 42, 2 * 42);
  }
  const QRect disc(2 * 203 - 2, 2 * 153 - 2, 2 * 43 + 4, 2 * 43 + 4);
  QImage drawn = dense.copy(disc);
  drawn.setDevicePixelRatio(1.0);
  QCOMPARE(drawn, native.copy(disc));
  // Most of the edge steps fall inside logical pixels (85 of the disc's boxes here).
  QVERIFY(FinerThanALogicalPixel(dense, QRect(203, 153, 43, 43)) > 60);
  // The learned-move star on d3 is drawn at the screen's resolution too.
  QVERIFY(FinerThanALogicalPixel(dense, QRect(155, 105, 38, 38)) > 50);
}

// "You   2" against the same text drawn at twice the pixel size onto an 800 x 800 image:
// the same ink in the same place, up to the font's hinting.
void HighDensityTest::countTextHasTheDetailOfANativeDrawing() {
  const QImage dense = Frame(kScreenRatio);
  QImage native(800, 800, QImage::Format_RGB32);
  native.fill(kGreen);
  {
    QPainter painter(&native);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(2 * 23);
    font.setStretch(130);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(kBlue));
    painter.drawText(2 * 15, 2 * 370 + painter.fontMetrics().ascent(), QStringLiteral("You   2"));
  }
  const QRect line(2 * 15, 2 * 370, 2 * 230, 2 * 27);
  const Ink drawn = InkOf(dense, line, kBlue);
  const Ink expected = InkOf(native, line, kBlue);
  QVERIFY(expected.pixels > 500);
  QVERIFY2(qAbs(drawn.box.left() - expected.box.left()) <= 2 &&
               qAbs(drawn.box.top() - expected.box.top()) <= 2 &&
               qAbs(drawn.box.right() - expected.box.right()) <= 2 &&
               qAbs(drawn.box.bottom() - expected.box.bottom()) <= 2,
           "the text's ink is not where a native drawing puts it");
  QVERIFY(qAbs(drawn.pixels - expected.pixels) * 10 < expected.pixels);
  QVERIFY(FinerThanALogicalPixel(dense, QRect(15, 370, 230, 27)) > 100);
}

void HighDensityTest::aboutBoxIconIsDrawnAtTheScreensRatio() {
  AboutDialog about;
  auto* icon = about.findChild<QLabel*>(QStringLiteral("aboutIcon"));
  QVERIFY(icon != nullptr);
  const QPixmap picture = icon->pixmap();
  QCOMPARE(picture.devicePixelRatio(), kScreenRatio);
  QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
  QImage expected = DrawAppIcon(64);
  expected.setDevicePixelRatio(kScreenRatio);
  QCOMPARE(picture.toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

}  // namespace reversi::ui

int main(int argc, char** argv) {
  // A 200 % desktop; set before the application reads it.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  reversi::ui::HighDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "high_density_test.moc"
