// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/book_key.h"

#include <algorithm>
#include <array>

namespace reversi {
namespace {

constexpr int kImages = 4;

// Where the square goes in each image: itself, the reflection in the main diagonal, the
// rotation by 180 degrees, the reflection in the other diagonal. Each is its own inverse.
int ImageOfSquare(int image, int square) {
  const int x = square % 8;
  const int y = square / 8;
  switch (image) {
    case 0:
      return square;
    case 1:
      return SquareNumber(y, x);
    case 2:
      return SquareNumber(7 - x, 7 - y);
    default:
      return SquareNumber(7 - y, 7 - x);
  }
}

std::string ImageBytes(const Board& board, int colourToMove, int image) {
  std::string bytes(kSquares / 4 + 1, '\0');
  for (int square = 0; square < kSquares; ++square) {
    const int cell = board.cells[BoardIndexOfSquare(square)];
    const unsigned code = cell == kBlack ? 1U : cell == kWhite ? 2U : 0U;
    const int target = ImageOfSquare(image, square);
    bytes[target / 4] = static_cast<char>(static_cast<unsigned char>(bytes[target / 4]) |
                                          (code << (2 * (target % 4))));
  }
  bytes[kSquares / 4] = colourToMove == kWhite ? 'w' : 'b';
  return bytes;
}

}  // namespace

BookKey MakeBookKey(const Board& board, int colourToMove) {
  std::array<std::string, kImages> images;
  for (int image = 0; image < kImages; ++image)
    images[image] = ImageBytes(board, colourToMove, image);
  BookKey key;
  key.bytes = *std::min_element(images.begin(), images.end());
  for (int image = 0; image < kImages; ++image)
    if (images[image] == key.bytes) key.images |= 1U << image;
  return key;
}

int BookMoveOf(const BookKey& key, int square) {
  if (!IsSquareNumber(square)) return kNoMove;
  int best = kSquares;
  for (int image = 0; image < kImages; ++image)
    if ((key.images & (1U << image)) != 0) best = std::min(best, ImageOfSquare(image, square));
  return best;
}

}  // namespace reversi
