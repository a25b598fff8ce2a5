// SPDX-License-Identifier: GPL-3.0-or-later
// The key of a position in the results book: the position reduced over the four mirror
// images that keep the start position (so that the same game seen in a mirror shares its
// entries), plus the side to move. A move is stored in the image the key was taken from.
#pragma once

#include <string>

#include "core/board.h"

namespace reversi {

// A pass (kNoMove) is a move of the book like any other: the game goes on with the other
// side. The book's file stores it as the move 64, one past the squares; these two convert
// where the book writes and reads its rows.
inline constexpr int kStoredBookPass = kSquares;
constexpr int StoredBookMove(int move) {
  return move == kNoMove ? kStoredBookPass : move;
}
constexpr int BookMoveOfStored(int stored) {
  return stored == kStoredBookPass ? kNoMove : stored;
}

struct BookKey {
  // 16 bytes of two bits per square (0 empty, 1 black, 2 white) of the chosen image, then
  // the colour to move.
  std::string bytes;
  // Bit t set for every image t that gives these bytes: more than one for a position
  // that is its own mirror image.
  unsigned images = 0;
};

// The smallest of the four images' bytes.
BookKey MakeBookKey(const Board& board, int colourToMove);

// The square in the key's image: the smallest of its images over every image that gives
// the key, so that mirror-image moves of a symmetric position share an entry. A pass
// stays a pass.
int BookMoveOf(const BookKey& key, int square);

}  // namespace reversi
