// SPDX-License-Identifier: GPL-3.0-or-later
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

}  // namespace

std::vector<BenchPosition> SeededBenchPositions() {
  std::vector<BenchPosition> positions;
  for (const std::uint32_t seed : kGameSeeds) {
    // mt19937's output is fixed by the standard; the modulo keeps the choice portable.
    std::mt19937 random(seed);
    Board board;
    board.SetStartPosition();
    std::size_t next = 0;
    for (int moveCount = 0; moveCount < kFullBoardMoves && next < kSampledMoveCounts.size();) {
      const std::vector<int> squares = board.LegalSquares();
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
      board.Play(square);
      ++moveCount;
    }
  }
  return positions;
}

SearchRequest RequestAtLevel(const BenchPosition& position, int level) {
  GameState state;
  state.board = position.board;
  state.moveCount = position.moveCount;
  state.humanIsWhite = position.humanIsWhite;
  const SearchSettings settings = level != 0 ? SettingsForLevel(level).search : SearchSettings{};
  return MakeSearchRequest(state, settings);
}

SearchRequest RequestAtDepth(const BenchPosition& position, int depth) {
  SearchRequest request = RequestAtLevel(position, 0);
  request.rootDepth = depth;
  return request;
}

}  // namespace reversi::bench
