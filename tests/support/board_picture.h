// SPDX-License-Identifier: GPL-3.0-or-later
// A board written as eight rows in a test ('X' black, 'O' white, '.' empty; white space
// ignored), with the side to move given apart. A picture that is not a board throws, which
// fails the test that wrote it.
#pragma once

#include <string_view>

#include "core/board_text.h"

namespace reversi::testing {

inline Board Picture(std::string_view picture, int whiteToMove = 0) {
  Board board = BoardFromPicture(picture).value();
  board.whiteToMove = whiteToMove;
  return board;
}

}  // namespace reversi::testing
