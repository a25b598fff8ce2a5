// What the fuzz targets share: a scratch store and an independent check that a
// learned-move file names a position in which its move is legal.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/board.h"

namespace reversi::fuzzing {

// A directory of its own for the whole fuzzing process, emptied before each input.
class ScratchStore {
 public:
  ScratchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "reversi-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    directory_ = root_ / "headwork";
  }
  ~ScratchStore() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

  const std::filesystem::path& directory() const { return directory_; }

  void Clear() const {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
    std::filesystem::create_directory(directory_, ignored);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path directory_;
};

// Decodes a position key (base 36) back into its 65 decimal digits, independently of
// the code that made it; nothing when the name is not a key of a position.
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
      const int d = (digits[i] - '0') * 36 + carry;
      digits[i] = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    if (carry != 0) return std::nullopt;
  }
  return digits;
}

// The board and colour to move that a key digit string describes.
inline std::optional<Board> BoardOfKeyDigits(const std::string& digits) {
  Board board;
  for (int k = 0; k < 64; ++k) {
    const char c = digits[k];
    if (c != '0' && c != '1' && c != '2') return std::nullopt;
    board.cells[BoardIndexOfSquare(k)] = c == '0' ? kEmpty : (c == '1' ? kBlack : kWhite);
  }
  if (digits[64] != '0' && digits[64] != '1') return std::nullopt;
  board.whiteToMove = digits[64] == '1' ? 1 : 0;
  return board;
}

// The file name of a position's learned move, computed here from first principles so that
// the fuzzers check the store against an independent key.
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
    name.insert(name.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[remainder]);
  }
  return name;
}

}  // namespace reversi::fuzzing
