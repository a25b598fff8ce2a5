// Feeds arbitrary bytes to the learned-move file of a position: the lookup must never
// report a square that is off the board or illegal there, and must never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "fuzz_support.h"
#include "learning/learning_store.h"

namespace {

// The first byte chooses the position: the start with black to move, or the position
// after black's first move (d3) with white to move.
reversi::Board PositionForSelector(std::uint8_t selector) {
  reversi::Board board;
  board.SetStartPosition();
  if ((selector & 1) != 0) {
    reversi::MoveRecord record;
    reversi::InitMoveRecord(record, 3, 2);
    board.FlipDiscs(record);
    board.PlaceDisc(3, 2);
  }
  return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const reversi::fuzzing::ScratchStore scratch;
  if (size == 0) return 0;
  scratch.Clear();
  const reversi::Board board = PositionForSelector(data[0]);
  const int colour = board.MoverColour();
  {
    std::ofstream out(scratch.directory() / reversi::fuzzing::KeyNameOfBoard(board, colour),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  const reversi::LearningStore store(scratch.directory());
  const std::optional<int> move = store.LookupLearnedMove(board, colour);
  if (move && (!reversi::IsSquareNumber(*move) || board.IsLegalMove(*move % 8, *move / 8) != 1)) {
    std::abort();
  }
  return 0;
}
