// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fast_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "core/board_text.h"
#include "engine/reference_search.h"
#include "tests/support/random_games.h"
#include "tests/support/slow_build.h"

namespace reversi {
namespace {

using reversi::testing::kSlowBuild;

// Debug builds (the sanitizer runs) check an eighth of the corpus: the reference is slow.
constexpr std::uint32_t kCorpusGames = kSlowBuild ? 10 : 80;

// The computer is always the side to move at the root of a search.
SearchRequest RequestFor(const Board& board, int moveCount, int endgameThreshold, int rootDepth) {
  SearchRequest request;
  request.board = board;
  request.moveCount = moveCount;
  request.humanIsWhite = board.whiteToMove == 1 ? 0 : 1;
  request.endgameThreshold = endgameThreshold;
  request.rootDepth = rootDepth;
  return request;
}

std::string Describe(const SearchRequest& request) {
  std::ostringstream text;
  text << FormatPositionText(request.board) << " moveCount " << request.moveCount << " threshold "
       << request.endgameThreshold << " depth " << request.rootDepth;
  return text.str();
}

class FastSearchTest : public ::testing::Test {
 protected:
  // Fast and reference agree on the square and, when there is one, on the root score.
  void ExpectAgreement(const SearchRequest& request) {
    const SearchResult expected = reference_.Search(request, stop_);
    const SearchResult actual = fast_.Search(request, stop_);
    ASSERT_EQ(actual.square, expected.square) << Describe(request);
    if (IsSquareNumber(expected.square)) {
      ASSERT_EQ(actual.score, expected.score) << Describe(request);
    }
  }

  ReferenceSearch reference_;
  FastSearch fast_;
  std::atomic<bool> stop_{false};
};

// Every position of many random games: both colours for the computer (it is whoever is to
// move), roots without a move, passes in the tree, the threshold just below, at and just
// above the move count (weights at the threshold, discs after it), depths where the
// reference is quick, and close to the end the depths that the game uses from the
// threshold on, with passes using up plies before the board is full.
TEST_F(FastSearchTest, AgreesWithTheReferenceOnRandomGamePositions) {
  for (std::uint32_t seed = 1; seed <= kCorpusGames; ++seed) {
    const std::vector<GamePosition> game = RandomGame(1000 + seed);
    for (std::size_t i = 0; i < game.size(); ++i) {
      const GamePosition& position = game[i];
      const int empties = 60 - position.moveCount;
      const int threshold = position.moveCount + static_cast<int>(i % 3) - 1;
      const int shallowDepth = 1 + static_cast<int>((seed + i) % 4);
      ExpectAgreement(RequestFor(position.board, position.moveCount, threshold, shallowDepth));
      if (empties <= 9) {
        for (const int depth : {empties, empties + 1, empties + 2}) {
          if (depth < 1) continue;
          ExpectAgreement(RequestFor(position.board, position.moveCount, threshold, depth));
        }
      }
    }
  }
}

// The start position is symmetric: all four first moves score the same at every depth,
// and the reference keeps the last one it tries, (5, 4) = f5 (board index 44).
TEST_F(FastSearchTest, BreaksTiesTowardsTheLastSquareInColumnOrder) {
  Board start;
  start.SetStartPosition();
  for (int depth = 1; depth <= 6; ++depth) {
    const SearchRequest request = RequestFor(start, 0, 48, depth);
    EXPECT_EQ(fast_.Search(request, stop_).square, SquareNumber(5, 4)) << depth;
    ExpectAgreement(request);
  }
}

// White, to move, has no legal square; black can still play.
constexpr const char* kWhiteCannotMove = R"(
    XXXXXXXX
    XXXXXXXX
    XXXXXXXX
    XXXXXXXX
    XXXXXXOO
    XXXXXX..
    XXXXXX..
    XXXXXX.O)";

TEST_F(FastSearchTest, ReportsNoMoveWhenTheComputerMustPass) {
  std::optional<Board> board = BoardFromPicture(kWhiteCannotMove);
  ASSERT_TRUE(board);
  board->whiteToMove = 1;
  const SearchResult result = fast_.Search(RequestFor(*board, 56, 50, 10), stop_);
  EXPECT_FALSE(IsSquareNumber(result.square));
}

// A position where the human must pass at once: the pass uses a ply, so at depth 2 the
// computer's second move is scored where the depth runs out, and at depth 1 the pass
// itself is the leaf.
TEST_F(FastSearchTest, CountsAPassAsAPly) {
  std::optional<Board> board = BoardFromPicture(kWhiteCannotMove);
  ASSERT_TRUE(board);
  for (const int moveCount : {50, 56}) {
    for (int depth = 1; depth <= 6; ++depth)
      ExpectAgreement(RequestFor(*board, moveCount, 50, depth));
  }
}

// A search that would run for ages (the whole game from the start), stopped from another
// thread: it must return, and leave the searcher ready for the next search.
TEST_F(FastSearchTest, StopsFromAnotherThreadAndSearchesAgainAfterwards) {
  Board start;
  start.SetStartPosition();
  std::atomic<bool> stop{false};
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
  });
  fast_.Search(RequestFor(start, 0, 0, 60), stop);
  stopper.join();
  ExpectAgreement(RequestFor(start, 0, 48, 3));
}

TEST_F(FastSearchTest, ReturnsPromptlyOnceStopped) {
  Board start;
  start.SetStartPosition();
  const std::atomic<bool> stopped{true};
  const SearchResult result = fast_.Search(RequestFor(start, 0, 42, 60), stopped);
  EXPECT_LT(result.nodes, 100000u);
}

}  // namespace
}  // namespace reversi
