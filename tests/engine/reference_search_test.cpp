// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reference_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_text.h"
#include "tests/support/board_picture.h"
#include "tests/support/random_games.h"

namespace reversi {
namespace {

using reversi::testing::Picture;

SearchRequest Request(const Board& board, int humanIsWhite, int moveCount, int rootDepth) {
  SearchRequest request;
  request.board = board;
  request.humanIsWhite = humanIsWhite;
  request.moveCount = moveCount;
  request.endgameThreshold = 48;
  request.rootDepth = rootDepth;
  return request;
}

// Evaluate after each legal move, in the order the search tries them (x, then y).
std::vector<int> ChildScores(const SearchRequest& request) {
  const EvaluationContext context{request.moveCount, request.humanIsWhite,
                                  request.endgameThreshold};
  std::vector<int> scores;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (request.board.IsLegalMove(x, y) != 1) continue;
      Board child = request.board;
      child.Play(SquareNumber(x, y));
      scores.push_back(Evaluate(child, context));
    }
  }
  return scores;
}

// A node one ply above the leaves, far below the root (whose depth is 9).
struct CutOffCase {
  const char* name;
  const char* picture;
  int moveCount;
  int humanIsWhite;  // black is to move in every picture
  std::vector<int> childScores;
  int maximising;
  int alpha;
  int beta;
  int value;
  std::uint64_t nodes;  // the node itself and the children it tried
};

// The positions of the cut-off cases.
constexpr char kFirstScoresEleven[] = R"(
  ........
  ..X.....
  ..X.....
  ..XOX...
  ..OOX...
  ...OX...
  ........
  ........)";
constexpr char kFirstScoresTen[] = R"(
  ........
  ........
  .O......
  ..OXX...
  ...OXX..
  ...O.X..
  ..O...X.
  .O......)";
constexpr char kBestScoresThree[] = R"(
  ........
  ........
  .XXX....
  ...XX...
  ...XXXX.
  ...O.X..
  ..OOO...
  ........)";
constexpr char kFirstReplyNine[] = R"(
  ........
  ....X...
  ....XX..
  .OOOX...
  .OOOO...
  ...O.O..
  ......O.
  ........)";
constexpr char kFirstReplyTen[] = R"(
  ....O...
  ...OO...
  ....O...
  ..XXXO..
  ..XXX.O.
  .X...X..
  ........
  ........)";

// A node stops only when its best strictly passes its parent's best (the bound passed in
// for the other side); the bound passed in for its own side is dropped.
TEST(ReferenceSearchTest, OnlyTheParentsBoundCutsOff) {
  const CutOffCase cases[] = {
      {"11 passes beta 10", kFirstScoresEleven, 6, 1, {11, 17, 31}, 1, -kInfinity, 10, 11, 2},
      {"no parent bound", kFirstScoresEleven, 6, 1, {11, 17, 31}, 1, -kInfinity, kInfinity, 31, 4},
      {"10 does not pass beta 10",
       kFirstScoresTen,
       8,
       1,
       {10, 14, 17, 4},
       1,
       -kInfinity,
       10,
       14,
       3},
      {"incoming alpha 7 dropped", kBestScoresThree, 10, 1, {3, -3}, 1, 7, 10, 3, 3},
      {"9 passes alpha 10", kFirstReplyNine, 10, 0, {9, 3, -2, -5}, 0, 10, kInfinity, 9, 2},
      {"no parent bound", kFirstReplyNine, 10, 0, {9, 3, -2, -5}, 0, -kInfinity, kInfinity, -5, 5},
      {"10 does not pass alpha 10", kFirstReplyTen, 10, 0, {10, 1, 6, 11}, 0, 10, kInfinity, 1, 3},
      {"incoming beta 3 dropped", kFirstReplyTen, 10, 0, {10, 1, 6, 11}, 0, -kInfinity, 3, 1, 5},
  };
  for (const CutOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SearchRequest request = Request(Picture(c.picture), c.humanIsWhite, c.moveCount, 9);
    ASSERT_EQ(ChildScores(request), c.childScores);
    ReferenceAlphaBeta search(request, nullptr);
    EXPECT_EQ(search.AlphaBeta(c.maximising, 1, 1, c.alpha, c.beta), c.value);
    EXPECT_EQ(search.nodes(), c.nodes);
    EXPECT_EQ(search.board(), request.board);
  }
}

// Both moves are mirror images across the diagonal, so they score the same at any depth;
// the last one tried, (5, 2), wins over (2, 5).
TEST(ReferenceSearchTest, TiesGoToTheLastMoveTried) {
  const Board board = Picture(R"(
    ........
    ........
    ...XO...
    ..X.....
    ..O.....
    ........
    ........
    ........)");
  for (int depth = 1; depth <= 4; ++depth) {
    const SearchRequest request = Request(board, 1, 4, depth);
    ReferenceAlphaBeta search(request, nullptr);
    EXPECT_EQ(search.AlphaBeta(1, depth, 1, -kInfinity, kInfinity), 21) << depth;
    EXPECT_EQ(search.board(), board);
  }
}

// Black's only move b1 loses everything to white's e1, and is played all the same.
TEST(ReferenceSearchTest, TheOnlyMoveIsPlayedWhateverItScores) {
  const Board board = Picture(R"(
    O.OX....
    ........
    ........
    ........
    ........
    ........
    ........
    ........)");
  for (int depth = 1; depth <= 5; ++depth) {
    ReferenceSearch searcher;
    const std::atomic<bool> stop{false};
    const SearchResult result = searcher.Search(Request(board, 1, 20, depth), stop);
    EXPECT_EQ(result.square, *ParseSquareName("b1")) << depth;
  }
}

TEST(ReferenceSearchTest, TheRootWithoutAMoveReportsNoMove) {
  // Black to move has nothing to flip; white could play e1.
  const Board board = Picture(R"(
    OXXX....
    ........
    ........
    ........
    ........
    ........
    ........
    ........)");
  const SearchRequest request = Request(board, 1, 20, 3);
  ReferenceAlphaBeta search(request, nullptr);
  EXPECT_FALSE(IsSquareNumber(search.AlphaBeta(1, 3, 1, -kInfinity, kInfinity)));
  EXPECT_EQ(search.nodes(), 1u);
  EXPECT_EQ(search.board(), board);

  ReferenceSearch searcher;
  const std::atomic<bool> stop{false};
  EXPECT_EQ(searcher.Search(request, stop).square, kNoMove);
}

// Below the root a node without a move passes: the other side searches one ply less,
// and a node right after a pass that cannot move either is a leaf.
TEST(ReferenceSearchTest, APassUsesUpAPlyAndASecondPassIsALeaf) {
  const Board blackCannotMove = Picture(R"(
    OXXX....
    ........
    ........
    ........
    ........
    ........
    ........
    ........)");
  Board whiteToMoveInstead = blackCannotMove;
  whiteToMoveInstead.ToggleSideToMove();
  const SearchRequest request = Request(blackCannotMove, 1, 20, 9);
  const EvaluationContext context{20, 1, 48};

  {
    SCOPED_TRACE("pass at depth 1: the position with white to move is the leaf");
    ReferenceAlphaBeta search(request, nullptr);
    EXPECT_EQ(search.AlphaBeta(1, 1, 1, -kInfinity, kInfinity),
              Evaluate(whiteToMoveInstead, context));
    EXPECT_EQ(search.nodes(), 2u);
    EXPECT_EQ(search.board(), blackCannotMove);
  }
  {
    SCOPED_TRACE("pass at depth 2: white's only reply e1 is the leaf");
    ReferenceAlphaBeta search(request, nullptr);
    Board afterReply = whiteToMoveInstead;
    afterReply.Play(SquareNumber(4, 0));
    EXPECT_EQ(search.AlphaBeta(1, 2, 1, -kInfinity, kInfinity), Evaluate(afterReply, context));
    EXPECT_EQ(search.nodes(), 3u);
    EXPECT_EQ(search.board(), blackCannotMove);
  }
  {
    SCOPED_TRACE("right after a pass: scored at once, whatever the depth");
    ReferenceAlphaBeta search(request, nullptr);
    EXPECT_EQ(search.AlphaBeta(0, 4, 0, -kInfinity, kInfinity), Evaluate(blackCannotMove, context));
    EXPECT_EQ(search.nodes(), 1u);
  }

  const Board nobodyCanMove = Picture(R"(
    XXXXXXXX
    ........
    ........
    ........
    ........
    ........
    ........
    OOOOOOOX)");
  {
    SCOPED_TRACE("neither side can move: one pass, then a leaf, not a finished game");
    ReferenceAlphaBeta search(Request(nobodyCanMove, 1, 20, 9), nullptr);
    Board passed = nobodyCanMove;
    passed.ToggleSideToMove();
    EXPECT_EQ(search.AlphaBeta(1, 5, 1, -kInfinity, kInfinity), Evaluate(passed, context));
    EXPECT_EQ(search.nodes(), 2u);
    EXPECT_EQ(search.board(), nobodyCanMove);
  }
}

// A plain minimax with the same order, tie-break and passes: the one-level cut-offs must
// never change the square or the score that the root reports.
int Minimax(Board& board, const EvaluationContext& context, bool maximising, int depth,
            bool mayPass, int* bestSquare) {
  if (depth == 0) return Evaluate(board, context);
  int best = maximising ? -kInfinity : kInfinity;
  bool hasMove = false;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (board.IsLegalMove(x, y) != 1) continue;
      hasMove = true;
      const MoveRecord record = board.Play(SquareNumber(x, y));
      const int v = Minimax(board, context, !maximising, depth - 1, true, nullptr);
      board.UndoMove(record);
      if (maximising ? v >= best : v <= best) {
        best = v;
        if (bestSquare != nullptr) *bestSquare = SquareNumber(x, y);
      }
    }
  }
  if (hasMove) return best;
  if (!mayPass) return Evaluate(board, context);
  board.ToggleSideToMove();
  const int v = Minimax(board, context, !maximising, depth - 1, false, nullptr);
  board.ToggleSideToMove();
  return v;
}

// Positions of seeded random games, each with the computer to move and a move to make.
std::vector<SearchRequest> PositionsOfRandomGames(int games, int everyNthMove) {
  std::vector<SearchRequest> positions;
  for (int game = 0; game < games; ++game) {
    for (const GamePosition& position : RandomGame(20261213u + static_cast<unsigned>(game))) {
      if (position.moveCount % everyNthMove != game % everyNthMove) continue;
      if (!position.board.HasLegalMove()) continue;
      const Board& board = position.board;
      positions.push_back(Request(board, board.whiteToMove == 0 ? 1 : 0, position.moveCount, 0));
    }
  }
  return positions;
}

TEST(ReferenceSearchTest, TheRootAgreesWithPlainMinimax) {
  const std::atomic<bool> stop{false};
  ReferenceSearch searcher;
  for (SearchRequest request : PositionsOfRandomGames(12, 5)) {
    // A low threshold puts the later positions under the disc count.
    request.endgameThreshold = 30;
    for (int depth = 1; depth <= 3; ++depth) {
      request.rootDepth = depth;
      Board board = request.board;
      int expectedSquare = kNoMove;
      const int expectedScore =
          Minimax(board, {request.moveCount, request.humanIsWhite, request.endgameThreshold}, true,
                  depth, true, &expectedSquare);
      const SearchResult result = searcher.Search(request, stop);
      ASSERT_EQ(result.square, expectedSquare)
          << FormatPositionText(request.board) << " at depth " << depth;
      if (expectedSquare != kNoMove) {
        EXPECT_EQ(result.score, expectedScore);
      }
      EXPECT_GT(result.nodes, 0u);
    }
  }
}

TEST(ReferenceSearchTest, AStoppedSearchReturnsAtOnceWithoutAMove) {
  Board start;
  start.SetStartPosition();
  const std::atomic<bool> stop{true};
  ReferenceSearch searcher;
  // Nine plies from the start would take long; a set flag ends it before the first node.
  const SearchResult result = searcher.Search(Request(start, 1, 0, 9), stop);
  EXPECT_EQ(result.square, kNoMove);
  EXPECT_EQ(result.nodes, 0u);
}

}  // namespace
}  // namespace reversi
