// SPDX-License-Identifier: GPL-3.0-or-later
// The position key: the name under which a learned move is stored. A position (the 64
// squares and the colour to move) is written as a 65-digit decimal number, the key digit
// string, and that number is written in base 36.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"

namespace reversi {

// Digit value v of a position key is the character at index v.
inline constexpr char base36Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// 64 square digits and the colour to move.
inline constexpr int kKeyDigitCount = 65;
// The all-white board with white to move gives the longest key.
inline constexpr int kMaxPositionKeyLength = 42;

// The digit of one square: '0' empty, '1' black, '2' white.
char SquareDigit(int colour);
// The digit of the colour to move: '1' white, '0' black.
char ColourToMoveDigit(int colourToMove);

// Squares in square-number order (row by row from the top left), then the colour digit.
std::string KeyDigitString(const Board& board, int colourToMove);

// The position that a key digit string describes: exactly 64 digits '0', '1' or '2' and
// the colour digit; nothing for any other text.
std::optional<Board> PositionFromKeyDigits(std::string_view digits);

// Schoolbook long division of a decimal digit string by 36. The quotient keeps the length
// of the dividend (leading zeros included); quotient and digits may be the same string,
// which is how ToBase36 divides in place. Returns the remainder 0..35.
int DivideBy36(std::string& quotient, const std::string& digits);

// The base-36 numeral of a decimal digit string, most significant digit first and without
// leading zeros; a string of zeros (or an empty one) gives an empty key.
std::string ToBase36(const std::string& digits);

void ReverseString(std::string& text);

// ToBase36 of the key digit string: the file name of the position's learned move.
std::string PositionKey(const Board& board, int colourToMove);

// Whether the name is written in the key's alphabet: one or more of base36Digits (0-9 and
// upper-case A-Z). Every name PositionKey gives passes, and no other name is ever looked
// up, so this is what tells a learned-move file from the folder's other files.
bool IsPositionKeyName(std::string_view name);

}  // namespace reversi
