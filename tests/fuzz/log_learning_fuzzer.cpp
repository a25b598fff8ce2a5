// SPDX-License-Identifier: GPL-3.0-or-later
// Learns from an arbitrary log, then plays the opening of a game on what was learned (the
// positions that games learn come from their first fifteen moves). Nothing may crash;
// every learned-move file must name a position in which its move is legal for the colour
// to move; no temporary file may be left; every move of the game must be legal (learned
// moves included), and the game's logs must hold four records per move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "learning/learning_store.h"

namespace {

// Checks every learned-move file; returns how many there are.
int CheckStoreFiles(const std::filesystem::path& directory) {
  int learned = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name == "w_log" || name == "b_log" || name == ".lock") continue;
    if (reversi::testing::LearnedFileFault(entry.path())) std::abort();
    ++learned;
  }
  return learned;
}

std::size_t LinesIn(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::size_t lines = 0;
  for (std::istreambuf_iterator<char> it(file), end; it != end; ++it) {
    if (*it == '\n') ++lines;
  }
  return lines;
}

// Moves into the game that the fuzzer plays: past the positions that learning writes, and
// short enough to keep the fuzzer quick.
constexpr int kOpeningMoves = 20;

// The human clicks the legal square that the choice picks through the opening, or until
// the game is over.
void PlayOpening(reversi::Game& game, unsigned choice) {
  for (int clicks = 0; game.state().gameActive == 1 && game.state().moveCount < kOpeningMoves;
       ++clicks) {
    if (clicks > 64 || game.computerBusy()) std::abort();
    const reversi::Board& board = game.state().board;
    int legal[reversi::kSquares];
    int count = 0;
    for (int square = 0; square < reversi::kSquares; ++square) {
      if (board.IsLegalSquare(square)) legal[count++] = square;
    }
    if (count == 0) std::abort();  // the game goes on with no legal click
    const int square = legal[choice % static_cast<unsigned>(count)];
    game.OnSquareClicked(square);
  }
}

}  // namespace

// Input: one byte for the winner (bit 0: white) and the game afterwards (bit 1: the human
// plays white; the rest picks the human's squares), one for moveCount (0..255), then the
// log's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace reversi;
  static const fuzzing::ScratchStore scratch;
  if (size < 2) return 0;
  scratch.Clear();
  const int winner = (data[0] & 1) != 0 ? kWhite : kBlack;
  const int moveCount = data[1];
  const char* logName = winner == kWhite ? "w_log" : "b_log";
  {
    std::ofstream out(scratch.directory() / logName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  LearningStore store(scratch.directory());
  store.LearnFromLog(winner, moveCount);
  // A game without learned moves is no different from any other: the fuzzer's time is
  // better spent on the next log.
  if (CheckStoreFiles(scratch.directory()) == 0) return 0;

  // A game on what was learned: the computer plays learned positions without searching.
  fuzzing::AuditingHost host;
  Game game(host, store);
  host.Attach(game);
  if ((data[0] & 2) != 0) {
    game.NewGameAsWhite();
  } else {
    game.NewGameAsBlack();
  }
  PlayOpening(game, static_cast<unsigned>(data[0] >> 2));
  if (host.results != 1 - game.state().gameActive) std::abort();
  const std::size_t expectedLines = 8 * static_cast<std::size_t>(game.state().moveCount);
  if (LinesIn(scratch.directory() / "w_log") != expectedLines ||
      LinesIn(scratch.directory() / "b_log") != expectedLines) {
    std::abort();
  }
  CheckStoreFiles(scratch.directory());
  return 0;
}
