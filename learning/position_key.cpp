// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/position_key.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/colour_code.h"

namespace reversi {

namespace {

// Both tables go to the colour_code helpers, which map between colours and these characters in
// both directions, so writing a key and reading one back use one alphabet.
constexpr std::string_view kSquareDigits = "012";
constexpr std::string_view kColourToMoveDigits = "01";

}  // namespace

char SquareDigit(int colour) {
  return ColourMark(colour, kSquareDigits);
}

char ColourToMoveDigit(int colourToMove) {
  return SideMark(colourToMove, kColourToMoveDigits);
}

std::string KeyDigitString(const Board& board, int colourToMove) {
  // Every one of the 65 characters is overwritten below; the '0' fill only sets the size.
  std::string digits(kKeyDigitCount, '0');
  for (int k = 0; k < kSquares; ++k)
    digits[k] = SquareDigit(board.cells[BoardIndexOfSquare(k)]);
  digits[kSquares] = ColourToMoveDigit(colourToMove);
  return digits;
}

std::optional<Board> PositionFromKeyDigits(std::string_view digits) {
  // The length is checked first so that indexing up to kSquares stays inside the text.
  if (digits.size() != static_cast<std::size_t>(kKeyDigitCount)) return std::nullopt;
  Board board;
  for (int k = 0; k < kSquares; ++k) {
    const std::optional<int> colour = ColourOfMark(digits[k], kSquareDigits);
    if (!colour) return std::nullopt;
    board.cells[BoardIndexOfSquare(k)] = *colour;
  }
  const std::optional<int> whiteToMove = WhiteToMoveOfMark(digits[kSquares], kColourToMoveDigits);
  if (!whiteToMove) return std::nullopt;
  board.whiteToMove = *whiteToMove;
  return board;
}

// A step's partial value is at most 35 × 10 + 9 = 359, so each quotient digit is 0..9. For
// example, "100" gives partials 1, 10 and 100, the quotient "002" and the remainder 28, since 2 ×
// 36 + 28 = 100.
int DivideBy36(std::string& quotient, const std::string& digits) {
  const std::size_t length = digits.size();
  // When both name the same string its size is already right and nothing moves.
  quotient.resize(length);
  if (length == 0) return 0;
  int partial = digits[0] - '0';
  for (std::size_t i = 0;; ++i) {
    // Digit i + 1 is read only after quotient digit i is written, never after digit i + 1.
    quotient[i] = static_cast<char>('0' + partial / 36);
    if (i + 1 == length) return partial % 36;
    partial = (partial % 36) * 10 + (digits[i + 1] - '0');
  }
}

std::string ToBase36(const std::string& digits) {
  assert(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
  std::string work = digits;
  std::string key;
  // Each pass takes off the lowest base-36 digit, so the key is built backwards and reversed
  // afterwards: "100" yields 'S' (28), then '2' from the quotient "002", and reverses to "2S".
  while (work.find_first_not_of('0') != std::string::npos) {
    key += base36Digits[DivideBy36(work, work)];
  }
  ReverseString(key);
  return key;
}

void ReverseString(std::string& text) {
  if (text.empty()) return;
  for (std::size_t i = 0, j = text.size() - 1; i < j; ++i, --j)
    std::swap(text[i], text[j]);
}

std::string PositionKey(const Board& board, int colourToMove) {
  return ToBase36(KeyDigitString(board, colourToMove));
}

bool IsPositionKeyName(std::string_view name) {
  // The array converts as a C string, so its terminating null is not part of the alphabet.
  const std::string_view alphabet = base36Digits;
  return !name.empty() && name.find_first_not_of(alphabet) == std::string_view::npos;
}

}  // namespace reversi
