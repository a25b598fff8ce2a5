// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the learned-move file of a position reached by a seeded game.
// The lookup must report exactly the square that the first line's leading number names
// when that square is legal there, and nothing otherwise; the computer's turn must then
// play it without a search (or search), and the human's marker must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "learning/learning_store.h"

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
  static const fuzzing::ScratchStore scratch;
  if (size < 2) return 0;
  scratch.Clear();
  Board board;
  const int moveCount = fuzzing::PlayIntoPosition(board, data[0] % 61, data[1]);
  const int mover = board.MoverColour();
  const std::uint8_t* contents = data + 2;
  const std::size_t length = size - 2;
  {
    std::ofstream out(scratch.directory() / testing::KeyNameOfBoard(board, mover),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(contents), static_cast<std::streamsize>(length));
  }
  LearningStore store(scratch.directory());
  const std::optional<int> expected = ExpectedMove(contents, length, board);
  if (store.LookupLearnedMove(board, mover) != expected) std::abort();

  fuzzing::AuditingHost host;
  Game game(host, store);
  host.Attach(game);
  GameState& state = game.mutable_state();
  state.board = board;
  state.moveCount = moveCount;
  state.gameActive = 1;

  // The human to move: the marker.
  state.humanIsWhite = mover == kWhite ? 1 : 0;
  if (game.LearnedMoveForHuman() != expected) std::abort();

  // The computer to move: the learned square at once, or a search; every repaint audited.
  state.humanIsWhite = mover == kWhite ? 0 : 1;
  host.ForgetPosition();
  game.Repaint();
  if (state.gameActive == 0) return 0;
  host.searchesAtRepaint.clear();
  game.RunComputerTurn();
  if (host.searchesAtRepaint.empty()) std::abort();
  if (expected) {
    // The learned move is shown before any search; a chain of moves may search after it.
    if (host.searchesAtRepaint.front() != 0) std::abort();
    if (game.state().board.cells[BoardIndexOfSquare(*expected)] != mover) std::abort();
  } else if (host.searches == 0) {
    std::abort();
  }
  return 0;
}
