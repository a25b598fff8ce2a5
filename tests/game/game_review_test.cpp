// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: transcripts read under the rules, exact values equal to the
// solver's for each move on its own, estimates equal to a fresh estimator's, losses
// consistent, passes, stopping, and the same numbers on one thread and two.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <variant>

#include "core/board_text.h"
#include "engine/endgame_solver.h"
#include "engine/position_estimator.h"
#include "game/game_review.h"
#include "game/transcript_reader.h"
#include "tests/support/slow_build.h"

namespace reversi {
namespace {

using reversi::testing::kSlowBuild;

// Debug builds (the sanitizer runs) solve fewer squares exactly and search less deeply.
constexpr int kExactFrom = kSlowBuild ? 10 : 16;
constexpr int kEstimateDepth = kSlowBuild ? 2 : 4;

const std::atomic<bool> kNeverStop{false};

// A game of random legal moves; passes are left out, as transcripts leave them out.
std::string RandomTranscript(std::uint32_t seed) {
  std::mt19937 random(seed);
  Board board;
  board.SetStartPosition();
  std::string transcript;
  for (;;) {
    if (!board.HasLegalMove()) {
      board.ToggleSideToMove();
      if (!board.HasLegalMove()) return transcript;
    }
    const std::vector<int> squares = board.LegalSquares();
    const int square = squares[random() % squares.size()];
    transcript += SquareName(square);
    board.Play(square);
  }
}

TranscriptGame Read(const std::string& transcript) {
  auto read = ReadTranscript(transcript);
  EXPECT_TRUE(std::holds_alternative<TranscriptGame>(read)) << transcript;
  return std::get<TranscriptGame>(read);
}

bool HasPass(const TranscriptGame& game) {
  for (const GameTurn& turn : game.turns)
    if (turn.square == kNoMove) return true;
  return false;
}

// The first seeded random game in which a side passes.
std::string GameWithPass() {
  for (std::uint32_t seed = 1;; ++seed) {
    const std::string transcript = RandomTranscript(seed);
    if (HasPass(Read(transcript))) return transcript;
  }
}

PositionAnalyst MakeAnalyst(int threads) {
  return PositionAnalyst(threads, kExactFrom, std::make_unique<SearchEstimator>(kEstimateDepth));
}

TEST(TranscriptReaderTest, ReadsGamesAndPassesUnderTheRules) {
  const std::string transcript = GameWithPass();
  const TranscriptGame game = Read(transcript);
  // Every written move is there in order, each pass is a turn of its own, and the final
  // position is the replayed one.
  Board board;
  board.SetStartPosition();
  std::size_t written = 0;
  for (const GameTurn& turn : game.turns) {
    EXPECT_EQ(turn.before, board);
    if (turn.square == kNoMove) {
      EXPECT_FALSE(board.HasLegalMove());
      board.ToggleSideToMove();
      continue;
    }
    EXPECT_EQ(SquareName(turn.square), transcript.substr(2 * written++, 2));
    board.Play(turn.square);
  }
  EXPECT_EQ(written * 2, transcript.size());
  EXPECT_EQ(game.final, board);

  // The passes written out ("pass" as match writes them, or "--"), and capitals, read the
  // same.
  std::string withPasses;
  std::string capitals;
  for (const GameTurn& turn : game.turns) {
    withPasses += turn.square == kNoMove ? "pass" : SquareName(turn.square);
    capitals += turn.square == kNoMove ? "--" : SquareName(turn.square);
  }
  for (char& c : capitals)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Read(withPasses).turns.size(), game.turns.size());
  EXPECT_EQ(Read(capitals).final, game.final);
  EXPECT_TRUE(Read("").turns.empty());
}

TEST(TranscriptReaderTest, RefusesBadMovesWithTheirNumber) {
  const std::string full = RandomTranscript(3);
  ASSERT_EQ(full.size(), 120U);
  const struct {
    std::string transcript;
    int move;
    const char* says;
  } cases[] = {
      {"f5d6c3x9", 4, "not a square"},
      {"f5f5", 2, "not a legal move for white"},
      {"f5d6e3", 3, "not a legal move for black"},
      {"--", 1, "a pass where"},
      {"f5pass", 2, "a pass where"},
      {"f5d", 2, "cut short"},
      {"f5 d6", 2, "not a square"},
      {std::string("f5\xff\x01"), 2, "not a square"},
      {full + "a1", 61, "after the end"},
      {full + "--", 61, "after the end"},
  };
  for (const auto& c : cases) {
    auto read = ReadTranscript(c.transcript);
    ASSERT_TRUE(std::holds_alternative<TranscriptError>(read)) << c.transcript;
    const TranscriptError& error = std::get<TranscriptError>(read);
    EXPECT_EQ(error.move, c.move) << c.transcript;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    for (const char ch : error.message)
      EXPECT_TRUE(std::isprint(static_cast<unsigned char>(ch))) << error.message;
  }
}

// Each turn's values against the rules of the review: exact ones against the solver asked
// for each move on its own, estimates against a fresh estimator, and the losses.
TEST(GameReviewTest, ValuesMatchTheSolverAndTheSearchMoveByMove) {
  const TranscriptGame game = Read(GameWithPass());
  PositionAnalyst analyst = MakeAnalyst(2);
  const GameReview review = ReviewGame(game, analyst, kNeverStop);
  ASSERT_FALSE(review.stopped);
  ASSERT_EQ(review.turns.size(), game.turns.size());

  EndgameSolver solver(1);
  SearchEstimator fresh(kEstimateDepth);
  int lossBlack = 0;
  int lossWhite = 0;
  int exactTurns = 0;
  int passes = 0;
  for (std::size_t i = 0; i < review.turns.size(); ++i) {
    const ReviewedTurn& turn = review.turns[i];
    SCOPED_TRACE("turn " + std::to_string(turn.number));
    EXPECT_EQ(turn.number, static_cast<int>(i) + 1);
    EXPECT_EQ(turn.colour, turn.before.MoverColour());
    const BitPosition position = ToBitPosition(turn.before);
    const int empties = PopCount(position.Empty());
    EXPECT_EQ(turn.exact, empties <= kExactFrom);
    exactTurns += turn.exact ? 1 : 0;
    EXPECT_GE(turn.loss, 0);
    EXPECT_EQ(turn.loss, turn.bestValue - turn.value);
    (turn.colour == kBlack ? lossBlack : lossWhite) += turn.loss;

    if (turn.square == kNoMove) {
      ++passes;
      EXPECT_EQ(turn.loss, 0);
      EXPECT_TRUE(turn.values.moves.empty());
      // The passing side's value is the other side's value of the next position, turned.
      ASSERT_LT(i + 1, review.turns.size());
      EXPECT_EQ(turn.value, -review.turns[i + 1].values.value);
      continue;
    }
    ASSERT_EQ(turn.values.moves.size(), turn.before.LegalSquares().size());
    EXPECT_EQ(turn.best, turn.values.moves.front().square);
    for (std::size_t m = 0; m < turn.values.moves.size(); ++m) {
      const MoveValue& move = turn.values.moves[m];
      const BitPosition child = PlayMove(position, move.square);
      const int expected =
          turn.exact ? -solver.Solve(child, false).score : -fresh.EstimateDiscs(child, kNeverStop);
      EXPECT_EQ(move.value, expected) << SquareName(move.square);
      if (m > 0) {
        EXPECT_LE(move.value, turn.values.moves[m - 1].value);
      }
    }
    if (turn.square == turn.best) {
      EXPECT_EQ(turn.loss, 0);
    }
  }
  EXPECT_GT(passes, 0);
  EXPECT_GT(exactTurns, 0);
  EXPECT_LT(exactTurns, static_cast<int>(review.turns.size()));
  EXPECT_EQ(review.lossBlack, lossBlack);
  EXPECT_EQ(review.lossWhite, lossWhite);
}

TEST(GameReviewTest, SameNumbersOnOneThreadAndTwo) {
  const TranscriptGame game = Read(RandomTranscript(11));
  PositionAnalyst one = MakeAnalyst(1);
  PositionAnalyst two = MakeAnalyst(2);
  const GameReview a = ReviewGame(game, one, kNeverStop);
  const GameReview b = ReviewGame(game, two, kNeverStop);
  ASSERT_EQ(a.turns.size(), b.turns.size());
  for (std::size_t i = 0; i < a.turns.size(); ++i) {
    SCOPED_TRACE("turn " + std::to_string(i + 1));
    EXPECT_EQ(a.turns[i].value, b.turns[i].value);
    EXPECT_EQ(a.turns[i].best, b.turns[i].best);
    ASSERT_EQ(a.turns[i].values.moves.size(), b.turns[i].values.moves.size());
    for (std::size_t m = 0; m < a.turns[i].values.moves.size(); ++m) {
      EXPECT_EQ(a.turns[i].values.moves[m].square, b.turns[i].values.moves[m].square);
      EXPECT_EQ(a.turns[i].values.moves[m].value, b.turns[i].values.moves[m].value);
    }
  }
  EXPECT_EQ(a.lossBlack, b.lossBlack);
  EXPECT_EQ(a.lossWhite, b.lossWhite);
}

TEST(GameReviewTest, WorstTurnsAreTheCostliestInOrder) {
  GameReview review;
  const int losses[] = {0, 4, 9, 4, 12, 0, 9};
  for (int i = 0; i < 7; ++i) {
    ReviewedTurn turn;
    turn.number = i + 1;
    turn.colour = i % 2 == 0 ? kBlack : kWhite;
    turn.loss = losses[i];
    review.turns.push_back(turn);
  }
  const auto numbers = [](const std::vector<const ReviewedTurn*>& turns) {
    std::vector<int> result;
    for (const ReviewedTurn* turn : turns)
      result.push_back(turn->number);
    return result;
  };
  EXPECT_EQ(numbers(review.Worst(0, 3)), (std::vector<int>{5, 3, 7}));
  EXPECT_EQ(numbers(review.Worst(kBlack, 10)), (std::vector<int>{5, 3, 7}));
  EXPECT_EQ(numbers(review.Worst(kWhite, 10)), (std::vector<int>{2, 4}));
  EXPECT_TRUE(review.Worst(0, 0).empty());
}

// A stop set while a long solve runs ends the review with what it had, and the solver's
// threads are left parked (the thread sanitizer run checks that nothing races).
TEST(GameReviewTest, StopsAtOnceMidSolve) {
  // Exact from the start: the first solve alone would take far longer than the test.
  PositionAnalyst analyst(2, 60, std::make_unique<SearchEstimator>(kEstimateDepth));
  const TranscriptGame game = Read(RandomTranscript(5));
  std::atomic<bool> stop{false};
  std::thread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
  });
  const GameReview review = ReviewGame(game, analyst, stop);
  stopper.join();
  EXPECT_TRUE(review.stopped);
  EXPECT_TRUE(review.turns.empty());

  // Stopped before it starts: nothing is valued; the analyst still works afterwards.
  const GameReview none = ReviewGame(game, analyst, stop);
  EXPECT_TRUE(none.stopped);
  const TranscriptGame shortGame = Read(RandomTranscript(5).substr(0, 8));
  PositionAnalyst quick = MakeAnalyst(2);
  int calls = 0;
  const GameReview done = ReviewGame(shortGame, quick, kNeverStop, [&](int finished, int total) {
    EXPECT_EQ(finished, ++calls);
    EXPECT_EQ(total, 4);
  });
  EXPECT_FALSE(done.stopped);
  EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace reversi
