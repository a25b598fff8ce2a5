// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pattern_evaluation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/board_symmetry.h"
#include "engine/bitboard.h"
#include "engine/pattern_weights_file.h"
#include "tests/support/board_picture.h"
#include "tests/support/random_games.h"

namespace reversi {
namespace {

// The image of a set of squares under one of the board's eight symmetries, square by
// square, apart from the shifts and masks that the evaluation uses.
Bitboard Transform(Bitboard bits, int symmetry) {
  Bitboard out = 0;
  for (int square = 0; square < 64; ++square) {
    if ((bits & SquareBit(square)) != 0) out |= SquareBit(SquareUnderSymmetry(symmetry, square));
  }
  return out;
}

PatternWeights RandomWeights(std::uint32_t seed) {
  PatternWeights weights;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> value(-2000, 2000);
  for (std::int16_t& w : weights.all())
    w = static_cast<std::int16_t>(value(random));
  return weights;
}

TEST(PatternEvaluationTest, LayoutCoversEveryConfigurationOfEveryPattern) {
  const PatternLayout& layout = PatternWeightLayout();
  std::uint32_t expected = 0;
  for (std::size_t p = 0; p < PatternShapes().size(); ++p) {
    EXPECT_EQ(layout.offset[p], expected) << PatternShapes()[p].name;
    std::uint32_t configurations = 1;
    for (std::size_t i = 0; i < PatternShapes()[p].squares.size(); ++i)
      configurations *= 3;
    expected += configurations;
  }
  EXPECT_EQ(layout.extraOffset, expected);
  EXPECT_EQ(layout.weightsPerStage, expected + kExtraFeatures);
}

// Every configuration number read square by square from the shapes, as the layout defines
// it, apart from the evaluation's gathered bits and tables.
std::uint32_t IndexBySquares(const PatternShape& shape, std::uint32_t offset, int symmetry,
                             const BitPosition& bits) {
  std::uint32_t index = 0;
  for (auto square = shape.squares.rbegin(); square != shape.squares.rend(); ++square) {
    const Bitboard at = Transform(SquareBit(*square), symmetry);
    index = index * 3 + ((bits.player & at) != 0 ? 1u : (bits.opponent & at) != 0 ? 2u : 0u);
  }
  return offset + index;
}

// The fast form reads every instance exactly as the definition does, on every position of
// seeded random games (all stages, both colours to move, discs on every square).
TEST(PatternEvaluationTest, TableDrivenIndexesEqualTheSquareBySquareReading) {
  const PatternLayout& layout = PatternWeightLayout();
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    for (const GamePosition& position : RandomGame(seed)) {
      const BitPosition bits = ToBitPosition(position.board);
      const PatternFeatures features = ComputeFeatures(bits.player, bits.opponent);
      for (std::size_t p = 0; p < PatternShapes().size(); ++p) {
        for (int symmetry = 0; symmetry < kPatternImages; ++symmetry) {
          ASSERT_EQ(features.index[p * kPatternImages + static_cast<std::size_t>(symmetry)],
                    IndexBySquares(PatternShapes()[p], layout.offset[p], symmetry, bits))
              << PatternShapes()[p].name << ", seed " << seed << ", move " << position.moveCount
              << ", symmetry " << symmetry;
        }
      }
    }
  }
}

// Whatever the weights, the eight images of a position score the same: every pattern is
// looked up at all eight images of its shape.
TEST(PatternEvaluationTest, TheEightImagesOfAPositionScoreTheSame) {
  const PatternWeights weights = RandomWeights(7);
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    for (const GamePosition& position : RandomGame(seed)) {
      const BitPosition bits = ToBitPosition(position.board);
      const int expected = weights.Evaluate(bits.player, bits.opponent);
      for (int symmetry = 1; symmetry < 8; ++symmetry) {
        ASSERT_EQ(
            weights.Evaluate(Transform(bits.player, symmetry), Transform(bits.opponent, symmetry)),
            expected)
            << "seed " << seed << ", move " << position.moveCount << ", symmetry " << symmetry;
      }
    }
  }
}

// The configuration numbers read the squares in shape order, lowest digit first, 1 for
// the side to move and 2 for the opponent; the extra features are a constant, the
// difference of legal moves and the parity of the empty squares.
TEST(PatternEvaluationTest, FeaturesOfAKnownPosition) {
  const Board board = testing::Picture(
      "X O . . . . . ."
      ". O . . . . . ."
      ". . . . . . . ."
      ". . . X O . . ."
      ". . . O X . . ."
      ". . . . . . . ."
      ". . . . . . . ."
      ". . . . . . . .");
  const BitPosition bits = ToBitPosition(board);
  const PatternFeatures features = ComputeFeatures(bits.player, bits.opponent);
  EXPECT_EQ(features.stage, StageOfEmpties(57));
  // edge+2X at its identity image: a1 = 1, b1 = 2 (digit 1), b2 = 2 (digit 8).
  EXPECT_EQ(features.index[0], 1u + 2u * 3u + 2u * 6561u);
  // corner3x3 at its identity image: a1, b1, c1, a2, b2 ...: 1 + 2*3 + 2*3^4.
  const std::uint32_t corner = PatternWeightLayout().offset[1];
  EXPECT_EQ(features.index[kPatternImages], corner + 1u + 6u + 2u * 81u);
  EXPECT_EQ(features.extra[0], 1);
  EXPECT_EQ(features.extra[1], PopCount(LegalMoves(bits.player, bits.opponent)) -
                                   PopCount(LegalMoves(bits.opponent, bits.player)));
  EXPECT_EQ(features.extra[2], 1);
}

TEST(PatternEvaluationTest, StagesFollowTheEmptySquares) {
  const struct {
    int empties;
    int stage;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {23, 3}, {53, 8}, {54, 9}, {60, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(StageOfEmpties(c.empties), c.stage) << c.empties;
}

// The weights the program ships with read, and give the start position's four moves the
// same value (they are images of one another).
TEST(PatternEvaluationTest, ShippedWeightsReadAndAgreeOnTheOpeningMoves) {
  std::string error;
  const PatternWeights* weights = SharedPatternWeights(&error);
  ASSERT_NE(weights, nullptr) << error;
  Board start;
  start.SetStartPosition();
  const BitPosition root = ToBitPosition(start);
  int first = 0;
  bool seen = false;
  for (Bitboard moves = LegalMoves(root.player, root.opponent); moves != 0; moves &= moves - 1) {
    const BitPosition child = PlayMove(root, FirstSquare(moves));
    const int value = weights->Evaluate(child.player, child.opponent);
    if (seen) {
      EXPECT_EQ(value, first);
    }
    first = value;
    seen = true;
  }
}

}  // namespace
}  // namespace reversi
