// SPDX-License-Identifier: GPL-3.0-or-later
// Text forms of a position: the 66-character position text of the developer tools,
// the 8-line picture used in tests and output, and squares in Othello notation.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"

namespace reversi {

// 64 squares in square-number order (a1 b1 ... h1 a2 ... h8) of 'X' (black), 'O' (white) or
// '-' (empty), one space, then 'X' or 'O' for the side to move. Anything else is rejected.
std::optional<Board> ParsePositionText(std::string_view text);
std::string FormatPositionText(const Board& board);

// Eight rows, row y = 0 first, each x = 0 first: 'X' black, 'O' white, '.' empty.
std::array<std::string, 8> BoardRows(const Board& board);

// Reads eight rows as BoardRows writes them; white space between and around rows is
// ignored, so a test can write a board as an indented raw string. Black is to move.
std::optional<Board> BoardFromPicture(std::string_view picture);

// "d3" is x 3, y 2. Returns the square number, or nothing for anything but a1..h8.
std::optional<int> ParseSquareName(std::string_view name);
std::string SquareName(int square);

}  // namespace reversi
