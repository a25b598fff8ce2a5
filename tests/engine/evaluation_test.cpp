// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include "core/board_text.h"

namespace reversi {
namespace {

Board StartPosition() {
  Board board;
  board.SetStartPosition();
  return board;
}

TEST(EvaluationTest, TheStartPositionScoresMinusTwelveForEitherComputerColour) {
  const Board start = StartPosition();
  EXPECT_EQ(WeightedScore(start), 0);
  EXPECT_EQ(DiscScore(start), 0);
  // Black, the human here, has four legal moves.
  EXPECT_EQ(MobilityScore(start, 0), -12);
  EXPECT_EQ(Evaluate(start, {0, 0, 48}), -12);
  // Black is the computer: the term is positive, and the final negation turns it round.
  EXPECT_EQ(MobilityScore(start, 1), 12);
  EXPECT_EQ(Evaluate(start, {0, 1, 48}), -12);
}

// With the computer on black its own legal moves count against it: the four rows are
// not mirror images, and that is kept.
TEST(EvaluationTest, MobilityCountsBySideToMoveAndComputerColour) {
  const struct {
    int humanIsWhite;
    int whiteToMove;
    int mobilityScore;
    int evaluation;
  } cases[] = {
      {0, 1, 12, 12},    // computer white, computer to move
      {0, 0, -12, -12},  // computer white, human to move
      {1, 0, 12, -12},   // computer black, computer to move
      {1, 1, -12, 12},   // computer black, human to move
  };
  for (const auto& c : cases) {
    Board start = StartPosition();
    start.whiteToMove = c.whiteToMove;  // four legal moves for either side
    EXPECT_EQ(MobilityScore(start, c.humanIsWhite), c.mobilityScore)
        << c.humanIsWhite << c.whiteToMove;
    EXPECT_EQ(Evaluate(start, {20, c.humanIsWhite, 48}), c.evaluation)
        << c.humanIsWhite << c.whiteToMove;
  }
}

TEST(EvaluationTest, ASideWithoutALegalMoveGetsNoMobility) {
  const std::optional<Board> board = BoardFromPicture(R"(
    XXXXXXXX
    ........
    ........
    ........
    ........
    ........
    ........
    OOOOOOOX)");
  ASSERT_TRUE(board);
  for (int humanIsWhite : {0, 1}) {
    EXPECT_EQ(MobilityScore(*board, humanIsWhite), 0);
  }
}

// 40 white discs, 20 black ones and four empty squares.
Board FortyWhiteTwentyBlack(int whiteToMove) {
  Board board;
  for (int i = 0; i < 40; ++i)
    board.cells[i] = kWhite;
  for (int i = 40; i < 60; ++i)
    board.cells[i] = kBlack;
  board.whiteToMove = whiteToMove;
  return board;
}

TEST(EvaluationTest, PastTheThresholdOnlyTheDiscsCount) {
  for (int whiteToMove : {0, 1}) {
    const Board board = FortyWhiteTwentyBlack(whiteToMove);
    EXPECT_EQ(DiscScore(board), 20);
    EXPECT_EQ(Evaluate(board, {56, 0, 50}), 20);
    EXPECT_EQ(Evaluate(board, {56, 1, 50}), -20);
  }
}

// The disc regime needs a move count above both 10 and the threshold.
TEST(EvaluationTest, TheRegimeChangesOneMoveAfterTheThreshold) {
  const Board board = FortyWhiteTwentyBlack(0);
  const int weighted = WeightedScore(board) + MobilityScore(board, 0);
  ASSERT_NE(weighted, DiscScore(board));
  const struct {
    int moveCount;
    int endgameThreshold;
    bool discs;
  } cases[] = {
      {49, 50, false}, {50, 50, false}, {51, 50, true},  {60, 50, true},
      {10, 4, false},  {11, 4, true},   {10, 10, false}, {11, 10, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(board, {c.moveCount, 0, c.endgameThreshold}),
              c.discs ? DiscScore(board) : weighted)
        << c.moveCount << " against " << c.endgameThreshold;
  }
}

TEST(EvaluationTest, CornersWeighFortyFiveAndTheCentreNothing) {
  const struct {
    int x, y;
    int weight;
  } squares[] = {{0, 0, 45}, {7, 0, 45}, {0, 7, 45}, {7, 7, 45},
                 {3, 3, 0},  {4, 3, 0},  {3, 4, 0},  {4, 4, 0}};
  for (const auto& s : squares) {
    for (int colour : {kWhite, kBlack}) {
      Board board;
      board.Set(s.x, s.y, colour);
      // White-positive: a white disc adds its weight, a black one takes it away.
      EXPECT_EQ(WeightedScore(board), colour == kWhite ? s.weight : -s.weight) << s.x << "," << s.y;
    }
  }
}

TEST(EvaluationTest, TheWeightTableHasItsDesignedSums) {
  int sum = 0;
  int absoluteSum = 0;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const int weight = squareWeights[BoardIndex(x, y)];
      sum += weight;
      absoluteSum += weight < 0 ? -weight : weight;
      EXPECT_EQ(weight, squareWeights[BoardIndex(y, x)]);
      EXPECT_EQ(weight, squareWeights[BoardIndex(7 - x, y)]);
    }
  }
  EXPECT_EQ(sum, 20);
  EXPECT_EQ(absoluteSum, 420);
}

}  // namespace
}  // namespace reversi
