// SPDX-License-Identifier: GPL-3.0-or-later
// An independent check of the learning store's files: the position that a learned-move
// file's name encodes, and whether the file holds a move that is legal there. Nothing
// here uses the store's own key code, so the check does not trust what it checks.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/board.h"

namespace reversi::testing {

inline constexpr char kKeyAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Decodes a position key (base 36) back into its 65 decimal digits; nothing when the name
// is not a base-36 numeral of at most 65 decimal digits.
inline std::optional<std::string> KeyDigitsOfName(const std::string& name) {
  if (name.empty() || name.size() > 42) return std::nullopt;
  std::string digits(65, '0');  // the decimal value, most significant digit first
  for (char c : name) {
    int value = 0;
    if (c >= '0' && c <= '9') {
      value = c - '0';
    } else if (c >= 'A' && c <= 'Z') {
      value = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    int carry = value;  // digits = digits * 36 + value
    for (int i = 64; i >= 0; --i) {
      const int d = (digits[static_cast<std::size_t>(i)] - '0') * 36 + carry;
      digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    if (carry != 0) return std::nullopt;
  }
  return digits;
}

// The board and colour to move that a key digit string describes.
inline std::optional<Board> BoardOfKeyDigits(const std::string& digits) {
  if (digits.size() != 65) return std::nullopt;
  Board board;
  for (int k = 0; k < 64; ++k) {
    const char c = digits[static_cast<std::size_t>(k)];
    if (c != '0' && c != '1' && c != '2') return std::nullopt;
    board.cells[BoardIndexOfSquare(k)] = c == '0' ? kEmpty : (c == '1' ? kBlack : kWhite);
  }
  if (digits[64] != '0' && digits[64] != '1') return std::nullopt;
  board.whiteToMove = digits[64] == '1' ? 1 : 0;
  return board;
}

// The file name of a position's learned move, computed from first principles.
inline std::string KeyNameOfBoard(const Board& board, int colourToMove) {
  std::string digits;
  for (int k = 0; k < 64; ++k) {
    const int cell = board.cells[BoardIndexOfSquare(k)];
    digits += cell == kEmpty ? '0' : (cell == kBlack ? '1' : '2');
  }
  digits += colourToMove == kWhite ? '1' : '0';
  std::string name;
  while (digits.find_first_not_of('0') != std::string::npos) {
    int remainder = 0;  // digits /= 36
    for (char& c : digits) {
      const int value = remainder * 10 + (c - '0');
      c = static_cast<char>('0' + value / 36);
      remainder = value % 36;
    }
    name.insert(name.begin(), kKeyAlphabet[remainder]);
  }
  return name;
}

// The square of a learned-move file as the learning writes it: one or two digits without
// a leading zero, then a line break, and nothing else.
inline std::optional<int> MoveOfLearnedContents(std::string contents) {
  if (contents.size() < 2 || contents.size() > 3 || contents.back() != '\n') return std::nullopt;
  contents.pop_back();
  for (char c : contents) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (contents.size() == 2 && contents[0] == '0') return std::nullopt;
  const int square = std::stoi(contents);
  if (!IsSquareNumber(square)) return std::nullopt;
  return square;
}

// Why a file in the store is not a learned move that the learning could have written (a
// stray name such as a temporary file, other contents, a move that is illegal for the
// position of its name); nothing for a sound file.
inline std::optional<std::string> LearnedFileFault(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::optional<std::string> digits = KeyDigitsOfName(name);
  if (!digits) return "'" + name + "' is not a position key";
  const std::optional<Board> board = BoardOfKeyDigits(*digits);
  if (!board) return "'" + name + "' names no position";
  if (KeyNameOfBoard(*board, board->MoverColour()) != name) {
    return "'" + name + "' is not written the way keys are (a leading zero?)";
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
    return "'" + name + "' is not a regular file";
  }
  std::ifstream file(path, std::ios::binary);
  const std::string contents((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  const std::optional<int> move = MoveOfLearnedContents(contents);
  if (!move) return "'" + name + "' holds '" + contents + "', not a square and a line break";
  if (!board->IsLegalSquare(*move)) {
    return "'" + name + "' holds " + std::to_string(*move) + ", illegal in its position";
  }
  return std::nullopt;
}

}  // namespace reversi::testing
