#include "bench/bench_positions.h"

#include <array>
#include <cstdint>
#include <random>

#include "game/game_state.h"
#include "game/levels.h"

namespace reversi::bench {
namespace {

constexpr std::array<std::uint32_t, 4> kGameSeeds{1, 2, 3, 4};
constexpr std::array<int, 8> kSampledMoveCounts{6, 14, 22, 30, 38, 46, 50, 54};

std::vector<int> LegalSquares(const Board& board) {
  std::vector<int> squares;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (board.IsLegalMove(x, y) == 1) squares.push_back(SquareNumber(x, y));
    }
  }
  return squares;
}

}  // namespace

std::vector<BenchPosition> SeededBenchPositions() {
  std::vector<BenchPosition> positions;
  for (const std::uint32_t seed : kGameSeeds) {
    // mt19937's output is fixed by the standard; the modulo keeps the choice portable.
    std::mt19937 random(seed);
    Board board;
    board.SetStartPosition();
    std::size_t next = 0;
    for (int moveCount = 0; moveCount < 60 && next < kSampledMoveCounts.size();) {
      std::vector<int> squares = LegalSquares(board);
      if (squares.empty()) {
        if (!board.HasLegalMoveFor(-board.MoverColour())) break;
        board.ToggleSideToMove();
        continue;
      }
      if (moveCount == kSampledMoveCounts[next]) {
        positions.push_back({board, moveCount, board.whiteToMove == 0 ? 1 : 0});
        ++next;
      }
      const int square = squares[random() % squares.size()];
      MoveRecord record;
      InitMoveRecord(record, square % 8, square / 8);
      board.FlipDiscs(record);
      board.PlaceDisc(square % 8, square / 8);
      ++moveCount;
    }
  }
  return positions;
}

SearchRequest RequestAtLevel(const BenchPosition& position, int level) {
  SearchSettings settings;
  GameState unused;
  if (level != 0) ApplyLevel(level, settings, unused);
  SearchRequest request;
  request.board = position.board;
  request.moveCount = position.moveCount;
  request.humanIsWhite = position.humanIsWhite;
  request.endgameThreshold = settings.endgameThreshold;
  request.rootDepth = RootDepthFor(settings, position.moveCount);
  return request;
}

SearchRequest RequestAtDepth(const BenchPosition& position, int depth) {
  SearchRequest request = RequestAtLevel(position, 0);
  request.rootDepth = depth;
  return request;
}

}  // namespace reversi::bench
