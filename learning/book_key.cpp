// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/book_key.h"

#include <algorithm>
#include <array>

#include "core/board_symmetry.h"
#include "core/colour_code.h"

namespace reversi {
namespace {

constexpr int kImages = static_cast<int>(kStartSymmetries.size());

// Where the square goes in each image: the symmetries that keep the start position.
int ImageOfSquare(int image, int square) {
  return SquareUnderSymmetry(kStartSymmetries[image], square);
}

std::string ImageBytes(const Board& board, int colourToMove, int image) {
  std::string bytes(kSquares / 4 + 1, '\0');
  for (int square = 0; square < kSquares; ++square) {
    const int cell = board.cells[BoardIndexOfSquare(square)];
    const auto code = static_cast<unsigned>(ColourCode(cell));
    const int target = ImageOfSquare(image, square);
    bytes[target / 4] = static_cast<char>(static_cast<unsigned char>(bytes[target / 4]) |
                                          (code << (2 * (target % 4))));
  }
  bytes[kSquares / 4] = SideMark(colourToMove, "bw");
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
