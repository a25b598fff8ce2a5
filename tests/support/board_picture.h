// SPDX-License-Identifier: GPL-3.0-or-later
// A board written as eight rows in a test ('X' black, 'O' white, '.' empty; white space
// ignored), with the side to move given apart.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/board_text.h"

namespace reversi::testing {

inline Board Picture(std::string_view picture, int whiteToMove = 0) {
  std::optional<Board> board = BoardFromPicture(picture);
  EXPECT_TRUE(board.has_value()) << picture;
  Board result = board.value_or(Board{});
  result.whiteToMove = whiteToMove;
  return result;
}

}  // namespace reversi::testing
