// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's logic on small seeded sets: the fit, the self-play games and the files
// that let a stopped run go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/endgame_solver.h"
#include "engine/pattern_weights_file.h"
#include "tests/support/random_games.h"
#include "tests/support/temp_dir.h"
#include "tools/training/pattern_fit.h"
#include "tools/training/search_labels.h"
#include "tools/training/self_play.h"
#include "tools/training/training_record.h"

namespace reversi::training {
namespace {

std::vector<FitRow> RowsOfRandomGames(std::uint32_t games, int stage) {
  std::vector<FitRow> rows;
  for (std::uint32_t seed = 1; seed <= games; ++seed) {
    for (const GamePosition& position : RandomGame(seed)) {
      const BitPosition bits = ToBitPosition(position.board);
      FitRow row{ComputeFeatures(bits.player, bits.opponent), 0.0};
      if (row.features.stage == stage) rows.push_back(row);
    }
  }
  return rows;
}

// Weights that give a known score: a few configurations of some patterns, and the extra
// features; the fit must find weights that reproduce that score on its positions.
TEST(PatternFitTest, FitsASyntheticLinearScore) {
  std::vector<FitRow> rows = RowsOfRandomGames(30, 5);
  ASSERT_GT(rows.size(), 100u);
  std::vector<double> truth(PatternWeightLayout().weightsPerStage, 0.0);
  std::mt19937 random(11);
  for (const FitRow& row : rows) {
    truth[row.features.index[random() % kPatternInstances]] =
        static_cast<double>(random() % 9) - 4.0;
  }
  const std::uint32_t extra = PatternWeightLayout().extraOffset;
  truth[extra] = 1.5;
  truth[extra + 1] = 0.75;
  for (FitRow& row : rows)
    row.target = Predict(truth, row.features);

  const StageFit fit = FitStage(rows, {.lambda = 1e-4, .iterations = 800, .tolerance = 1e-7});
  EXPECT_LT(fit.iterations, 800);
  double worst = 0;
  for (const FitRow& row : rows) {
    worst = std::max(worst, std::abs(Predict(fit.weights, row.features) - row.target));
  }
  EXPECT_LT(worst, 0.05);
  EXPECT_LT(fit.trainingMeanAbsoluteError, 0.01);
}

// The ridge term pulls toward zero: a very large one leaves every weight near it, and
// weights of configurations never seen stay exactly zero.
TEST(PatternFitTest, RegularisationShrinksAndUnseenWeightsStayZero) {
  std::vector<FitRow> rows = RowsOfRandomGames(10, 3);
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].target = i % 2 == 0 ? 20.0 : -10.0;
  const StageFit loose = FitStage(rows, {.lambda = 1.0, .iterations = 100});
  const StageFit tight = FitStage(rows, {.lambda = 1e7, .iterations = 100});
  double looseSize = 0;
  double tightSize = 0;
  for (std::size_t i = 0; i < loose.weights.size(); ++i) {
    looseSize += std::abs(loose.weights[i]);
    tightSize += std::abs(tight.weights[i]);
  }
  EXPECT_GT(looseSize, 100 * tightSize);
  std::vector<bool> seen(loose.weights.size(), false);
  for (const FitRow& row : rows) {
    for (const std::uint32_t index : row.features.index)
      seen[index] = true;
  }
  int unseen = 0;
  for (std::uint32_t i = 0; i < PatternWeightLayout().extraOffset; ++i) {
    if (seen[i]) continue;
    ++unseen;
    ASSERT_EQ(loose.weights[i], 0.0) << "weight " << i;
  }
  EXPECT_GT(unseen, 1000);
  EXPECT_TRUE(FitStage({}, {}).weights == std::vector<double>(loose.weights.size(), 0.0));
}

TEST(PatternFitTest, StoresWeightsInTheEvaluationsScaleWithinItsRange) {
  PatternWeights weights;
  std::vector<double> stage(PatternWeightLayout().weightsPerStage, 0.0);
  stage[0] = 1.0;
  stage[1] = -0.5;
  stage[2] = 1000.0;
  stage[3] = -1000.0;
  stage[4] = 0.004;
  StoreStage(stage, weights, 2);
  const std::int16_t* stored = weights.Stage(2);
  EXPECT_EQ(stored[0], kWeightScale);
  EXPECT_EQ(stored[1], -kWeightScale / 2);
  EXPECT_EQ(stored[2], 32767);
  EXPECT_EQ(stored[3], -32767);
  EXPECT_EQ(stored[4], 1);
  EXPECT_EQ(weights.Stage(1)[0], 0);
}

// A game is the same for the same seed and number; its solved positions carry the exact
// score and the earlier ones the score of the first solved position, each from its own
// side to move's view.
TEST(SelfPlayTest, GamesAreReproducibleAndLabelledExactlyNearTheEnd) {
  const SelfPlayOptions options{.seed = 5, .exactEmpties = 10};
  EndgameSolver solver(1, 16);
  EndgameSolver checker(1, 16);
  for (std::uint32_t game = 0; game < 4; ++game) {
    const std::vector<TrainingRecord> records = PlayTrainingGame(game, options, solver);
    ASSERT_GT(records.size(), 20u);
    const std::vector<TrainingRecord> again = PlayTrainingGame(game, options, solver);
    ASSERT_EQ(records.size(), again.size());
    int firstExact = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const TrainingRecord& r = records[i];
      EXPECT_EQ(r.player, again[i].player);
      EXPECT_EQ(r.score, again[i].score);
      EXPECT_EQ(r.game, game);
      EXPECT_EQ(r.empties, 64 - PopCount(r.player | r.opponent));
      EXPECT_NE(LegalMoves(r.player, r.opponent), 0u);
      EXPECT_EQ(r.exact != 0, r.empties <= 10);
      if (r.exact != 0) {
        EXPECT_EQ(r.score, checker.Solve({r.player, r.opponent, 0}, false).score);
        if (firstExact < 0) firstExact = static_cast<int>(i);
      }
    }
    ASSERT_GE(firstExact, 0);
    const TrainingRecord& solved = records[static_cast<std::size_t>(firstExact)];
    // Backed up: the solved score, turned to each earlier record's side to move.
    for (int i = 0; i < firstExact; ++i) {
      const TrainingRecord& r = records[static_cast<std::size_t>(i)];
      EXPECT_EQ(std::abs(r.score), std::abs(solved.score));
    }
  }
}

// A one-ply search's label, worked out here apart: the best of the children's values turned
// to the side to move, rounded to a disc; an estimate stays short of a whole board's
// difference, a full board counts its discs.
int OnePlyLabel(const PatternWeights& weights, Bitboard player, Bitboard opponent) {
  int best = -1000000;
  for (Bitboard moves = LegalMoves(player, opponent); moves != 0; moves &= moves - 1) {
    const int square = FirstSquare(moves);
    const Discs child = ChildDiscs(player, opponent, square, Flips(player, opponent, square));
    int value = std::clamp(weights.Evaluate(child.player, child.opponent), 1 - 64 * kWeightScale,
                           64 * kWeightScale - 1);
    if ((child.player | child.opponent) == ~Bitboard{0}) {
      value = (PopCount(child.player) - PopCount(child.opponent)) * kWeightScale;
    }
    best = std::max(best, -value);
  }
  return static_cast<int>(std::lround(static_cast<double>(best) / kWeightScale));
}

// The positions of a seeded random game where the side to move can move, as exact records of
// game 7 with the score 99.
std::vector<TrainingRecord> ExactRecordsOfARandomGame() {
  std::vector<TrainingRecord> game;
  for (const GamePosition& position : RandomGame(5)) {
    const BitPosition bits = ToBitPosition(position.board);
    if (LegalMoves(bits.player, bits.opponent) == 0) continue;
    TrainingRecord record{bits.player,
                          bits.opponent,
                          7,
                          99,
                          static_cast<std::uint8_t>(64 - PopCount(bits.player | bits.opponent)),
                          1};
    game.push_back(record);
  }
  return game;
}

// The discs of the side to move in each child of `record` where that side can move, in the
// order of the squares.
std::vector<Bitboard> ChildrenThatCanMove(const TrainingRecord& record) {
  std::vector<Bitboard> children;
  for (Bitboard moves = LegalMoves(record.player, record.opponent); moves != 0;
       moves &= moves - 1) {
    const int square = FirstSquare(moves);
    const Discs child = ChildDiscs(record.player, record.opponent, square,
                                   Flips(record.player, record.opponent, square));
    if (LegalMoves(child.player, child.opponent) != 0) children.push_back(child.player);
  }
  return children;
}

// Labels from the search replace those in the range only; with children, every position one
// move on that is still in the range and can move follows its parent, labelled the same way.
TEST(SearchLabelTest, LabelsInTheRangeComeFromTheSearchAndChildrenFollowTheirParent) {
  std::string error;
  const PatternWeights* weights = SharedPatternWeights(&error);
  ASSERT_NE(weights, nullptr) << error;
  const std::vector<TrainingRecord> game = ExactRecordsOfARandomGame();
  const struct {
    int from;
    int to;
    bool children;
  } cases[] = {{20, 24, false}, {20, 24, true}, {0, 60, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << "-" << c.to << " children " << c.children);
    PatternSearchLimits limits;
    limits.threads = 1;
    limits.fixedDepth = 1;
    limits.solveEmpties = 0;
    PatternSearch search(*weights, limits);
    const std::vector<TrainingRecord> out =
        LabelBySearch(game, search, {c.from, c.to, 1, c.children});
    std::size_t next = 0;
    for (const TrainingRecord& record : game) {
      ASSERT_LT(next, out.size());
      const TrainingRecord& parent = out[next++];
      ASSERT_EQ(parent.player, record.player);
      const bool inRange = record.empties >= c.from && record.empties <= c.to;
      EXPECT_EQ(parent.score, inRange ? OnePlyLabel(*weights, record.player, record.opponent) : 99);
      EXPECT_EQ(parent.exact, inRange ? 0 : 1);
      std::vector<Bitboard> expected;
      if (c.children && inRange && record.empties - 1 >= c.from)
        expected = ChildrenThatCanMove(record);
      for (const Bitboard childPlayer : expected) {
        ASSERT_LT(next, out.size());
        const TrainingRecord& child = out[next++];
        EXPECT_EQ(child.player, childPlayer);
        EXPECT_EQ(child.empties, record.empties - 1);
        EXPECT_EQ(child.game, 7u);
        EXPECT_EQ(child.exact, 0);
        EXPECT_EQ(child.score, OnePlyLabel(*weights, child.player, child.opponent));
      }
    }
    EXPECT_EQ(next, out.size());
  }
}

// A run stopped part-way keeps the games before the last one of its file, which the next
// run plays again; records torn at the end are left out.
TEST(TrainingRecordTest, AStoppedRunGoesOnFromItsLastWholeGame) {
  const testing::TempDir dir;
  const std::string path = (dir.path() / "positions.bin").string();
  std::vector<TrainingRecord> written;
  for (std::uint32_t game = 0; game < 3; ++game) {
    std::vector<TrainingRecord> records(4);
    for (std::size_t i = 0; i < records.size(); ++i) {
      records[i].game = game;
      records[i].player = i;
      records[i].score = static_cast<std::int16_t>(game * 10 + i);
    }
    ASSERT_TRUE(AppendRecords(path, records));
    written.insert(written.end(), records.begin(), records.end());
  }
  {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("torn", file);
    std::fclose(file);
  }
  const std::vector<TrainingRecord> read = ReadRecords(path);
  ASSERT_EQ(read.size(), written.size());
  EXPECT_EQ(read[5].score, written[5].score);
  const std::vector<TrainingRecord> kept = KeepGamesBefore(path, 2);
  EXPECT_EQ(kept.size(), 8u);
  EXPECT_EQ(ReadRecords(path).size(), 8u);
  EXPECT_TRUE(ReadRecords((dir.path() / "none.bin").string()).empty());
}

}  // namespace
}  // namespace reversi::training
