// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes, as the contents of the learned-move file of a position reached by
// a seeded game, to the reader the game's lookup uses, in memory. It must give exactly the
// square that the first line's leading number names when that square is legal there, and
// nothing otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "learning/learned_move_file.h"

namespace {

// What the file should give, read here with the C library: the number that strtol finds
// at the start of the first line's first four characters, if that is a legal square.
std::optional<int> ExpectedMove(const std::uint8_t* data, std::size_t size,
                                const reversi::Board& board) {
  std::string head;
  for (std::size_t i = 0; i < size && head.size() < 4; ++i) {
    head += static_cast<char>(data[i]);
    if (data[i] == '\n') break;
  }
  char* end = nullptr;
  const long value = std::strtol(head.c_str(), &end, 10);
  if (end == head.c_str() || value < 0 || value > 63) return std::nullopt;
  const int square = static_cast<int>(value);
  if (!board.IsLegalSquare(square)) return std::nullopt;
  return square;
}

}  // namespace

// Input: the number of moves into the game (taken mod 61), the seed of the game's moves,
// then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace reversi;
  if (size < 2) return 0;
  Board board;
  fuzzing::PlayIntoPosition(board, data[0] % 61, data[1]);
  const int mover = board.MoverColour();
  const std::string_view contents(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::optional<int> expected = ExpectedMove(data + 2, size - 2, board);
  if (LearnedMoveOfContents(contents, board, mover) != expected) std::abort();
  // The head is all that is read from a file: it must give the same.
  if (LearnedMoveOfContents(LearnedMoveHead(contents), board, mover) != expected) std::abort();
  return 0;
}
