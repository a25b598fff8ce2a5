// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/position_key.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/board_text.h"

namespace reversi {
namespace {

// Sixty-four square digits of the start position: '2' on squares 27 and 36, '1' on 28 and 35, '0'
// elsewhere; key digit strings append one colour digit to these.
const std::string kStartSquares =
    std::string(27, '0') + "21" + std::string(6, '0') + "12" + std::string(27, '0');

Board StartPosition() {
  Board board;
  board.SetStartPosition();
  return board;
}

// The decimal digits of a base-36 numeral, by multiply-and-add on a digit string: the
// other direction of ToBase36, computed another way.
std::string DecimalOfBase36(const std::string& key, std::size_t width) {
  // Each base-36 character multiplies the whole decimal string by 36 and adds its own value, right
  // to left with a carry; key "10" at width 2 goes from 00 to 01 to 36.
  std::string decimal(width, '0');
  for (char c : key) {
    int carry = static_cast<int>(std::string(base36Digits).find(c));
    for (std::size_t i = width; i-- > 0;) {
      const int value = (decimal[i] - '0') * 36 + carry;
      decimal[i] = static_cast<char>('0' + value % 10);
      carry = value / 10;
    }
    // A carry left over after the top digit means the value needs more than width decimal digits.
    EXPECT_EQ(carry, 0) << key;
  }
  return decimal;
}

TEST(PositionKeyTest, StartPositionKeys) {
  const Board start = StartPosition();
  // The digit string is the 64 square digits followed by '0' for black to move or '1' for white.
  EXPECT_EQ(KeyDigitString(start, kBlack), kStartSquares + "0");
  EXPECT_EQ(KeyDigitString(start, kWhite), kStartSquares + "1");
  EXPECT_EQ(PositionKey(start, kBlack), "XO6711I65SX3PALV6VEYY0AO");
  EXPECT_EQ(PositionKey(start, kWhite), "XO6711I65SX3PALV6VEYY0AP");
}

TEST(PositionKeyTest, KeyDigitsFollowTheSquareNumbersNotTheBoardIndex) {
  const std::optional<Board> board = BoardFromPicture(R"(
      .X......
      ........
      O.......
      ........
      ........
      ........
      ........
      .......O)");
  ASSERT_TRUE(board);
  const std::string digits = KeyDigitString(*board, kBlack);
  // The string index is x + 8y, so column and row of the picture fix the position, and the marks X
  // and O give the digits '1' and '2'.
  EXPECT_EQ(digits[1], '1');   // b1: x 1, y 0
  EXPECT_EQ(digits[16], '2');  // a3: x 0, y 2
  EXPECT_EQ(digits[63], '2');
  EXPECT_EQ(digits.find_first_not_of('0'), 1u);
}

// Leading zeros vanish from the key, so all-zero or empty digits give an empty key; the greatest
// 65-digit value, every square '2' and colour '1', has the longest key, kMaxPositionKeyLength.
TEST(PositionKeyTest, ToBase36KnownValues) {
  const struct {
    std::string digits;
    std::string key;
  } cases[] = {
      {std::string(63, '0') + "10", "A"},
      {std::string(64, '0') + "1", "1"},
      {"35", "Z"},
      {"36", "10"},
      {"1295", "ZZ"},
      {"1296", "100"},
      {std::string(65, '0'), ""},
      {"", ""},
      {std::string(64, '2') + "1", "3GD128H5CAFWGPQPRPVNAYS368TD13E8FYC8VXM5QL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToBase36(c.digits), c.key) << c.digits;
  }
  EXPECT_EQ(ToBase36(std::string(64, '2') + "1").size(),
            static_cast<size_t>(kMaxPositionKeyLength));
}

TEST(PositionKeyTest, ToBase36LeavesItsInputAlone) {
  const std::string digits = kStartSquares + "0";
  const std::string copy = digits;
  // The result is discarded; only the argument's value after the call is checked.
  ToBase36(digits);
  EXPECT_EQ(digits, copy);
}

TEST(PositionKeyTest, DivideBy36KeepsTheLengthAndWorksInPlace) {
  std::string quotient;
  // Returns the remainder and writes a quotient as long as the dividend: 1000 = 27 × 36 + 28 gives
  // "0027" and 28.
  EXPECT_EQ(DivideBy36(quotient, "1000"), 28);
  EXPECT_EQ(quotient, "0027");

  std::string inPlace = "0001000";
  EXPECT_EQ(DivideBy36(inPlace, inPlace), 28);
  EXPECT_EQ(inPlace, "0000027");

  // A partial remainder never exceeds 35, so 35 × 10 + 9 = 359 is the highest value any step
  // divides.
  std::string largest = "359";  // the greatest partial value the division meets
  EXPECT_EQ(DivideBy36(largest, largest), 35);
  EXPECT_EQ(largest, "009");

  std::string empty;
  EXPECT_EQ(DivideBy36(empty, empty), 0);
  EXPECT_EQ(empty, "");
}

TEST(PositionKeyTest, ReverseString) {
  for (const auto& [text, reversed] : {std::pair<std::string, std::string>{"", ""},
                                       {"a", "a"},
                                       {"ab", "ba"},
                                       {"abc", "cba"},
                                       {"XO67", "76OX"}}) {
    std::string s = text;
    ReverseString(s);
    EXPECT_EQ(s, reversed);
  }
}

// Random positions: every key is a key name, converts back to its digit string, has no
// leading zero, and differs from the key of the same board with the other colour to move.
TEST(PositionKeyTest, KeysAreOneToOne) {
  // Cells are drawn from -1, 0 and 1 with no regard to legal play, so keys of unreachable boards
  // are covered too; the fixed seed keeps runs repeatable.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> colour(-1, 1);
  for (int trial = 0; trial < 200; ++trial) {
    Board board;
    for (int& cell : board.cells)
      cell = colour(random);
    for (int toMove : {kBlack, kWhite}) {
      const std::string digits = KeyDigitString(board, toMove);
      const std::string key = PositionKey(board, toMove);
      ASSERT_FALSE(key.empty());
      EXPECT_TRUE(IsPositionKeyName(key)) << key;
      EXPECT_NE(key[0], '0');
      EXPECT_LE(key.size(), static_cast<size_t>(kMaxPositionKeyLength));
      // The conversion back needs the digit string's width, because the key dropped its leading
      // zeros.
      EXPECT_EQ(DecimalOfBase36(key, digits.size()), digits);
    }
    EXPECT_NE(PositionKey(board, kBlack), PositionKey(board, kWhite));
  }
}

TEST(PositionKeyTest, PositionFromKeyDigitsReadsOnlyWellFormedLines) {
  // The 65th digit '1' is read as white to move.
  const std::optional<Board> start = PositionFromKeyDigits(kStartSquares + "1");
  ASSERT_TRUE(start);
  Board expected = StartPosition();
  expected.whiteToMove = 1;
  EXPECT_EQ(*start, expected);

  const auto startWithFirstSquare = [](char first) {
    std::string digits = kStartSquares + "0";
    digits[0] = first;
    return digits;
  };
  // Refused: 64 digits with no colour digit, colour digit '2', 66 digits, square digit '3', a
  // space in place of a digit, and the empty string.
  for (const std::string& bad :
       {kStartSquares, kStartSquares + "2", kStartSquares + "00", startWithFirstSquare('3'),
        startWithFirstSquare(' '), std::string()}) {
    EXPECT_FALSE(PositionFromKeyDigits(bad)) << bad;
  }
}

// A learned-move file is told from the folder's other files by its name alone: the key's
// alphabet, digits and upper-case letters (every key the game makes passes: above).
TEST(PositionKeyTest, KeyNamesAreTheBase36Alphabet) {
  for (const char* name : {"XO6711I65SX3PALV6VEYY0AO", "A", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"})
    EXPECT_TRUE(IsPositionKeyName(name)) << name;
  // Lower-case letters, spaces, punctuation and the folder's log, lock, results and temporary
  // names all fall outside the alphabet.
  for (const char* name : {"", "xo6711i65sx3palv6veyy0ao", "XO67a", "w_log", "b_log", ".lock",
                           "results.db", "XO67 ", ".XO67.tmp-0123456789abcdef"})
    EXPECT_FALSE(IsPositionKeyName(name)) << '"' << name << '"';
}

}  // namespace
}  // namespace reversi
