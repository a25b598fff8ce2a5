// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bitboard_evaluation.h"

#include <gtest/gtest.h>

#include "core/board_text.h"
#include "tests/support/random_games.h"

namespace reversi {
namespace {

// Every position of many games, with either colour for the computer and thresholds that
// put the position before, exactly at, and after the switch to counting discs.
TEST(BitboardEvaluationTest, EqualsEvaluateForEveryRegimeColourAndSideToMove) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    for (const GamePosition& game : RandomGame(seed)) {
      for (const int threshold : {game.moveCount - 1, game.moveCount, game.moveCount + 1, 48}) {
        for (const int humanIsWhite : {0, 1}) {
          const EvaluationContext context{game.moveCount, humanIsWhite, threshold};
          const BitboardEvaluator evaluator(context);
          const BitPosition position = ToBitPosition(game.board);
          ASSERT_EQ(evaluator.Evaluate(position), Evaluate(game.board, context))
              << FormatPositionText(game.board) << " moves " << game.moveCount << " threshold "
              << threshold << " humanIsWhite " << humanIsWhite;
          // The other side to move: mobility changes sides, the discs do not.
          Board passed = game.board;
          passed.ToggleSideToMove();
          ASSERT_EQ(evaluator.Evaluate(PassMove(position)), Evaluate(passed, context));
        }
      }
    }
  }
}

// The search scores full boards and second passes without generating moves: the same
// number whenever the side to move has none, in both regimes and for both colours.
TEST(BitboardEvaluationTest, ScoreWithoutMovesEqualsTheScoreWhenTheMoverHasNone) {
  int positionsWithoutMoves = 0;
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    for (const GamePosition& game : RandomGame(seed)) {
      const BitPosition position = ToBitPosition(game.board);
      for (const BitPosition& side : {position, PassMove(position)}) {
        if (LegalMoves(side.player, side.opponent) != 0) continue;
        ++positionsWithoutMoves;
        for (const int moveCount : {30, 58}) {
          for (const int humanIsWhite : {0, 1}) {
            const BitboardEvaluator evaluator({moveCount, humanIsWhite, 48});
            ASSERT_EQ(evaluator.ScoreForMoverWithoutMoves(side.player, side.opponent),
                      evaluator.ScoreForMover(side.player, side.opponent))
                << FormatPositionText(ToBoard(side)) << " moves " << moveCount;
          }
        }
      }
    }
  }
  // Finished games and passes must both have been seen for the comparison to mean much.
  EXPECT_GT(positionsWithoutMoves, 100);
}

TEST(BitboardEvaluationTest, StartPositionScoresMinusTwelveForEitherComputerColour) {
  Board start;
  start.SetStartPosition();
  for (const int humanIsWhite : {0, 1}) {
    const BitboardEvaluator evaluator({0, humanIsWhite, 48});
    EXPECT_EQ(evaluator.Evaluate(ToBitPosition(start)), -12) << humanIsWhite;
  }
}

// The disc regime needs more than ten moves as well as passing the threshold.
TEST(BitboardEvaluationTest, CountsDiscsOnlyAfterTheThresholdAndAfterMoveTen) {
  EXPECT_FALSE(BitboardEvaluator({50, 0, 50}).discRegime());
  EXPECT_TRUE(BitboardEvaluator({51, 0, 50}).discRegime());
  EXPECT_FALSE(BitboardEvaluator({10, 0, 5}).discRegime());
  EXPECT_TRUE(BitboardEvaluator({11, 0, 5}).discRegime());
}

}  // namespace
}  // namespace reversi
