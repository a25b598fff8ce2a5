// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_painter.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QtMath>

#include "ui/marker_bitmap.h"

namespace reversi::ui {
namespace {

const QColor kBoardGreen(0, 200, 0);
const QColor kHighlightFill(100, 255, 20);
const QColor kHighlightPen(20, 255, 20);
const QColor kBlackCountText(0, 0, 200);
const QColor kWhiteCountText(255, 100, 100);
const QColor kLastMoveDot(230, 20, 40);
const QColor kHintRing(0, 110, 255);
const QColor kCursorFrame(255, 220, 0);

// The rectangle GDI draws for (l, t, r, b): columns l..r-1 and rows t..b-1, outlined
// with the current pen and filled with the current brush.
void Rectangle(QPainter& painter, int l, int t, int r, int b) {
  painter.drawRect(l, t, r - l - 1, b - t - 1);
}

// The ellipse GDI inscribes in the same pixels as Rectangle.
void Ellipse(QPainter& painter, int l, int t, int r, int b) {
  painter.drawEllipse(l, t, r - l - 1, b - t - 1);
}

QPen OutlinePen(const QColor& colour) {
  return QPen(colour, 0);
}

// The frame's font: a cell 25 pixels high and on average 15 wide, drawn without smoothing.
QFont CountFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(23);
  font.setStretch(130);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void DrawHighlights(QPainter& painter, const Board& board) {
  painter.setBrush(kHighlightFill);
  painter.setPen(OutlinePen(kHighlightPen));
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      if (board.IsLegalMove(x, y) == 1) {
        Rectangle(painter, x * 50, y * 50, x * 50 + 49, y * 50 + 49);
      }
    }
  }
  painter.setPen(OutlinePen(Qt::black));
}

void DrawBorder(QPainter& painter) {
  painter.setBrush(Qt::black);
  Rectangle(painter, 0, 0, 2, 399);
  Rectangle(painter, 0, 0, 399, 2);
  Rectangle(painter, 397, 0, 399, 399);
  Rectangle(painter, 0, 397, 400, 400);
}

void DrawGrid(QPainter& painter) {
  // A one-pixel flat-capped line leaves out its end pixel, as GDI's LineTo does.
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
  for (int k = 1; k <= 7; ++k)
    painter.drawLine(0, k * 50 - 1, 399, k * 50 - 1);
  for (int k = 1; k <= 7; ++k)
    painter.drawLine(k * 50 - 1, 0, k * 50 - 1, 399);
  painter.setPen(OutlinePen(Qt::black));
}

// The dots sit on the corners of the four centre squares, as they always have.
void DrawStarPoints(QPainter& painter) {
  Ellipse(painter, 146, 146, 153, 153);
  Ellipse(painter, 246, 146, 253, 153);
  Ellipse(painter, 146, 246, 153, 253);
  Ellipse(painter, 246, 246, 253, 253);
}

bool IsFlipping(const std::vector<FlippingDisc>& flipping, int x, int y) {
  for (const FlippingDisc& disc : flipping) {
    if (disc.square == SquareNumber(x, y)) return true;
  }
  return false;
}

void DrawDiscs(QPainter& painter, const Board& board, const std::vector<FlippingDisc>& flipping) {
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      const int colour = board.At(x, y);
      if (colour == kEmpty || IsFlipping(flipping, x, y)) continue;
      painter.setBrush(colour == kBlack ? Qt::black : Qt::white);
      Ellipse(painter, x * 50 + 3, y * 50 + 3, x * 50 + 46, y * 50 + 46);
    }
  }
  painter.setBrush(kBoardGreen);
}

// Narrowed about the centre line of the disc's own pixels, as a disc seen turning edge-on.
void DrawFlippingDiscs(QPainter& painter, const std::vector<FlippingDisc>& flipping) {
  for (const FlippingDisc& disc : flipping) {
    if (!IsSquareNumber(disc.square)) continue;
    const double left = disc.square % 8 * 50 + 3;
    const double top = disc.square / 8 * 50 + 3;
    const double fullWidth = 43;
    const double width = std::clamp(disc.width, 0.0, 1.0) * fullWidth;
    painter.setBrush(disc.colour == kBlack ? Qt::black : Qt::white);
    painter.drawEllipse(QRectF(left + (fullWidth - width) / 2, top, std::max(width, 1.0), 42));
  }
  painter.setBrush(kBoardGreen);
}

void DrawMarker(QPainter& painter, int square, const QImage& markerBitmap) {
  const QPoint at(square % 8 * 50 + 5, square / 8 * 50 + 5);
  // The source rectangles count the bitmap's own pixels, so they scale with its ratio.
  const qreal ratio = markerBitmap.devicePixelRatio();
  const QRectF mask(kMarkerCell * ratio, 0, kMarkerCell * ratio, kMarkerCell * ratio);
  const QRectF star(0, 0, kMarkerCell * ratio, kMarkerCell * ratio);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(at, markerBitmap, mask);
  painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  painter.drawImage(at, markerBitmap, star);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The dot has a thin outline of the other shade, so it shows on black and white discs.
void DrawLastMove(QPainter& painter, int square) {
  const int cx = square % 8 * 50 + 24;
  const int cy = square / 8 * 50 + 24;
  painter.setPen(OutlinePen(Qt::black));
  painter.setBrush(kLastMoveDot);
  painter.drawEllipse(QPointF(cx + 0.5, cy + 0.5), 6, 6);
}

void DrawHint(QPainter& painter, int square) {
  const int x = square % 8 * 50;
  const int y = square / 8 * 50;
  painter.setPen(QPen(kHintRing, 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(x + 10, y + 10, 29, 29);
}

void DrawCursor(QPainter& painter, int square) {
  const int x = square % 8 * 50;
  const int y = square / 8 * 50;
  painter.setPen(QPen(kCursorFrame, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(x + 2, y + 2, 44, 44);
}

void DrawOverlays(QPainter& painter, const BoardOverlays& overlays) {
  if (overlays.hint && IsSquareNumber(*overlays.hint)) DrawHint(painter, *overlays.hint);
  if (overlays.lastMove && IsSquareNumber(*overlays.lastMove))
    DrawLastMove(painter, *overlays.lastMove);
  if (overlays.cursor && IsSquareNumber(*overlays.cursor)) DrawCursor(painter, *overlays.cursor);
  painter.setPen(OutlinePen(Qt::black));
  painter.setBrush(kBoardGreen);
}

QColor CountColour(int colour) {
  return colour == kBlack ? kBlackCountText : kWhiteCountText;
}

// Text is placed by its top left corner, as TextOut places it.
void DrawCountLine(QPainter& painter, const char* label, int x, const Board& board, int colour) {
  const QString text = QString::asprintf("%s  %2d", label, board.CountDiscs(colour));
  painter.setPen(CountColour(colour));
  painter.drawText(x, 370 + painter.fontMetrics().ascent(), text);
}

}  // namespace

QImage MakeBackBuffer(qreal devicePixelRatio) {
  const int pixels = qCeil(kBoardPixels * devicePixelRatio);
  QImage buffer(pixels, pixels, QImage::Format_RGB32);
  buffer.setDevicePixelRatio(devicePixelRatio);
  buffer.fill(Qt::black);
  return buffer;
}

bool ShowsHumanHints(const GameState& state) {
  return state.board.whiteToMove == state.humanIsWhite && state.gameActive;
}

bool ShowsLearnedMarker(const GameState& state) {
  return ShowsHumanHints(state) && state.showLearnedMove;
}

void DrawBoardFrame(QImage& target, const GameState& state, std::optional<int> markerSquare,
                    const QImage& markerBitmap, const BoardOverlays& overlays) {
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(CountFont());
  painter.setPen(OutlinePen(Qt::black));

  painter.setBrush(kBoardGreen);
  Rectangle(painter, 0, 0, 399, 399);
  if (ShowsHumanHints(state) && state.showLegalMoves) DrawHighlights(painter, state.board);
  DrawBorder(painter);
  DrawGrid(painter);
  DrawStarPoints(painter);
  DrawDiscs(painter, state.board, overlays.flipping);
  DrawFlippingDiscs(painter, overlays.flipping);

  if (ShowsLearnedMarker(state) && markerSquare && IsSquareNumber(*markerSquare)) {
    DrawMarker(painter, *markerSquare, markerBitmap);
  }
  DrawOverlays(painter, overlays);

  const int human = state.HumanColour();
  DrawCountLine(painter, "You", 15, state.board, human);
  DrawCountLine(painter, "Com", 255, state.board, -human);
}

}  // namespace reversi::ui
