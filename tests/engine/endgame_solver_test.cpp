// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/board_text.h"
#include "engine/endgame_search.h"
#include "engine/node_search.h"
#include "engine/stable_discs.h"
#include "tests/support/endgame_suite.h"
#include "tests/support/random_games.h"
#include "tests/support/slow_build.h"

namespace reversi {
namespace {

using reversi::testing::kSlowBuild;

// Debug and sanitizer builds solve only the positions with few empty squares.
constexpr int kMaxSuiteEmpties = kSlowBuild ? 16 : 64;
constexpr std::uint32_t kPlainGames = kSlowBuild ? 10 : 40;
constexpr std::uint32_t kSearchGames = kSlowBuild ? 6 : 30;
constexpr int kMaxSearchEmpties = kSlowBuild ? 12 : 14;
constexpr int kMaxGuessEmpties = kSlowBuild ? 9 : 12;

std::vector<SuitePosition> Suite() {
  std::vector<SuitePosition> positions =
      ReadEndgameSuite(std::string(REVERSI_TEST_DATA_DIR) + "/fforum-1-19.obf", 1);
  const std::vector<SuitePosition> more =
      ReadEndgameSuite(std::string(REVERSI_TEST_DATA_DIR) + "/fforum-20-39.obf", 20);
  positions.insert(positions.end(), more.begin(), more.end());
  return positions;
}

std::string Describe(const SuitePosition& position) {
  return "position " + std::to_string(position.number) + ": " + FormatPositionText(position.board);
}

TEST(EndgameSuiteTest, ReadsEveryPositionOfBothFiles) {
  const std::vector<SuitePosition> positions = Suite();
  ASSERT_EQ(positions.size(), 39u);
  EXPECT_EQ(positions[0].moves[0].square, SquareNumber(6, 7));  // G8:+18
  EXPECT_EQ(positions[0].moves[0].score, 18);
  EXPECT_EQ(positions[19].number, 20);
}

// Every position of the suite: the known best score, and a move that reaches it. One and
// two threads share the work so that both are checked against the known results.
TEST(EndgameSolverTest, SolvesThePublicSuiteExactly) {
  EndgameSolver oneThread(1, 18);
  EndgameSolver twoThreads(2, 20);
  for (const SuitePosition& position : Suite()) {
    if (position.Empties() > kMaxSuiteEmpties) continue;
    EndgameSolver& solver = position.number % 2 == 0 ? twoThreads : oneThread;
    const EndgameSolution solution = solver.Solve(ToBitPosition(position.board), false);
    const int best = position.moves[0].score;
    ASSERT_EQ(solution.score, best) << Describe(position);
    bool amongBest = false;
    for (const SuiteMove& move : position.moves)
      amongBest = amongBest || (move.square == solution.square && move.score == best);
    EXPECT_TRUE(amongBest) << Describe(position) << " chose " << SquareName(solution.square);
  }
}

// Threads that join the splits of one another at every level, cut-offs that stop those
// below them, more threads than cores: the same exact scores as one thread, for the best
// move (null windows) and for every move (full windows). Light enough for the thread
// sanitizer's build, which checks that the helpers share the work without a race.
TEST(EndgameSolverTest, EveryNumberOfThreadsFindsTheSameScores) {
  const std::vector<int> threadCounts =
      kSlowBuild ? std::vector<int>{2, 4} : std::vector<int>{2, 3, 4, 8};
  const std::vector<int> numbers =
      kSlowBuild ? std::vector<int>{1, 5} : std::vector<int>{1, 3, 5, 8, 10, 13, 17, 19};
  std::vector<SuitePosition> positions;
  for (const SuitePosition& position : Suite()) {
    if (std::find(numbers.begin(), numbers.end(), position.number) != numbers.end())
      positions.push_back(position);
  }
  ASSERT_EQ(positions.size(), numbers.size());
  EndgameSolver oneThread(1, 16);
  for (const int threads : threadCounts) {
    EndgameSolver solver(threads, 16);
    ASSERT_EQ(solver.threads(), threads);
    for (const SuitePosition& position : positions) {
      const BitPosition root = ToBitPosition(position.board);
      const bool everyMove = position.number % 2 == 1;
      const EndgameSolution expected = oneThread.Solve(root, everyMove);
      const EndgameSolution actual = solver.Solve(root, everyMove);
      const std::string where = Describe(position) + ", " + std::to_string(threads) + " threads";
      ASSERT_EQ(actual.score, position.moves[0].score) << where;
      ASSERT_EQ(actual.moves.size(), expected.moves.size()) << where;
      for (std::size_t i = 0; i < expected.moves.size(); ++i) {
        EXPECT_EQ(actual.moves[i].score, expected.moves[i].score) << where;
      }
    }
  }
}

// The progress of a solve: bounds that only narrow, each holding the score, the last one
// exact, and the nodes that only grow; a stop already set ends the solve (of the start
// position, which would otherwise never end), marked as stopped.
TEST(EndgameSolverTest, ReportsProgressAndStopsWhenAsked) {
  const SuitePosition position = Suite()[0];
  std::vector<EndgameProgress> reports;
  EndgameControl control;
  control.progress = [&](const EndgameProgress& progress) { reports.push_back(progress); };
  // Reports from the solver's own thread too, while the search runs.
  control.progressInterval = std::chrono::milliseconds(1);
  EndgameSolver solver(2, 18);
  const EndgameSolution solution = solver.Solve(ToBitPosition(position.board), true, control);
  ASSERT_FALSE(solution.stopped);
  ASSERT_FALSE(reports.empty());
  int lower = -EndgameSearch::kMaxScore;
  int upper = EndgameSearch::kMaxScore;
  std::uint64_t nodes = 0;
  std::size_t moveReports = 0;
  for (const EndgameProgress& report : reports) {
    EXPECT_EQ(report.empties, position.Empties());
    EXPECT_GE(report.nodes, nodes);
    nodes = report.nodes;
    if (report.square != kNoMove) {
      ++moveReports;
      continue;
    }
    EXPECT_GE(report.lower, lower);
    EXPECT_LE(report.upper, upper);
    lower = report.lower;
    upper = report.upper;
    EXPECT_LE(lower, solution.score);
    EXPECT_GE(upper, solution.score);
  }
  EXPECT_EQ(lower, solution.score);
  EXPECT_EQ(upper, solution.score);
  EXPECT_EQ(moveReports, solution.moves.size());

  const std::atomic<bool> stop{true};
  control.stop = &stop;
  Board start;
  start.SetStartPosition();
  const EndgameSolution stopped = solver.Solve(ToBitPosition(start), true, control);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(stopped.moves.empty());
}

// Every move's own score, against each one the suite lists: positions with tied best moves
// (9, 20), a pass deep in the tree (21) and a shallow one (24 empty squares in 38 would
// be too slow here).
TEST(EndgameSolverTest, ScoresEveryMoveWithAll) {
  EndgameSolver solver(2, 18);
  for (const SuitePosition& position : Suite()) {
    if (position.number != 1 && position.number != 9 && position.number != 20 &&
        position.number != 21) {
      continue;
    }
    const EndgameSolution solution = solver.Solve(ToBitPosition(position.board), true);
    ASSERT_EQ(solution.moves.size(), position.moves.size()) << Describe(position);
    for (std::size_t i = 0; i < position.moves.size(); ++i) {
      const SuiteMove& listed = position.moves[i];
      bool found = false;
      for (const EndgameMoveScore& move : solution.moves) {
        if (move.square != listed.square) continue;
        found = true;
        EXPECT_EQ(move.score, listed.score) << Describe(position) << " " << SquareName(move.square);
      }
      EXPECT_TRUE(found) << Describe(position) << " " << SquareName(listed.square);
    }
    EXPECT_EQ(solution.moves[0].score, solution.score);
    for (std::size_t i = 1; i < solution.moves.size(); ++i)
      EXPECT_GE(solution.moves[i - 1].score, solution.moves[i].score);
  }
}

// A plain alpha-beta over the rules, as independent of the solver as can be: the exact
// result for the side to move, the empty squares of a game that ends early to the winner.
int PlainSolve(Bitboard player, Bitboard opponent, bool passed, int alpha, int beta) {
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) {
    if (!passed) return -PlainSolve(opponent, player, true, -beta, -alpha);
    const int discs = PopCount(player) - PopCount(opponent);
    const int empties = PopCount(~(player | opponent));
    return discs > 0 ? discs + empties : discs < 0 ? discs - empties : 0;
  }
  int best = -100;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const BitPosition child = PlayMove({player, opponent, 0}, FirstSquare(rest));
    best = std::max(
        best, -PlainSolve(child.player, child.opponent, false, -beta, -std::max(alpha, best)));
    if (best >= beta) break;
  }
  return best;
}

// Positions of random games near their end, passes and early ends included: the solver's
// best score and every move's score against the plain search, on one thread and two.
TEST(EndgameSolverTest, AgreesWithAPlainSearchNearTheEnd) {
  EndgameSolver oneThread(1, 16);
  EndgameSolver twoThreads(2, 16);
  int compared = 0;
  for (std::uint32_t seed = 1; seed <= kPlainGames; ++seed) {
    const std::vector<GamePosition> game = RandomGame(7000 + seed);
    for (const GamePosition& position : game) {
      const int empties = 60 - position.moveCount;
      if (empties > 11) continue;
      const BitPosition root = ToBitPosition(position.board);
      EndgameSolver& solver = seed % 2 == 0 ? twoThreads : oneThread;
      const EndgameSolution solution = solver.Solve(root, true);
      ASSERT_EQ(solution.score, PlainSolve(root.player, root.opponent, false, -100, 100))
          << FormatPositionText(position.board);
      for (const EndgameMoveScore& move : solution.moves) {
        const BitPosition child = PlayMove(root, move.square);
        ASSERT_EQ(move.score, -PlainSolve(child.player, child.opponent, false, -100, 100))
            << FormatPositionText(position.board) << " " << SquareName(move.square);
      }
      if (solution.square != kNoMove) {
        const BitPosition child = PlayMove(root, solution.square);
        EXPECT_EQ(-PlainSolve(child.player, child.opponent, false, -100, 100), solution.score);
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, static_cast<int>(10 * kPlainGames));
}

// A first guess, near, far, odd or beyond every score, changes only how many nodes the
// solve takes: the score and the best move's score are the same.
TEST(EndgameSolverTest, FindsTheSameScoreFromAnyFirstGuess) {
  EndgameSolver oneThread(1, 16);
  EndgameSolver twoThreads(2, 16);
  int compared = 0;
  for (std::uint32_t seed = 1; seed <= kPlainGames / 4; ++seed) {
    const std::vector<GamePosition> game = RandomGame(7700 + seed);
    for (const GamePosition& position : game) {
      const int empties = 60 - position.moveCount;
      if (empties > kMaxGuessEmpties || empties < 2) continue;
      const BitPosition root = ToBitPosition(position.board);
      const int exact = PlainSolve(root.player, root.opponent, false, -100, 100);
      for (const int guess : {exact, exact + 1, exact - 10, -64, 64, 0, -200, 200}) {
        EndgameSolver& solver = guess % 2 == 0 ? twoThreads : oneThread;
        EndgameControl control;
        control.firstGuess = guess;
        const EndgameSolution solution = solver.Solve(root, false, control);
        ASSERT_EQ(solution.score, exact)
            << FormatPositionText(position.board) << " guess " << guess;
        if (solution.square != kNoMove) {
          const BitPosition child = PlayMove(root, solution.square);
          ASSERT_EQ(-PlainSolve(child.player, child.opponent, false, -100, 100), exact)
              << FormatPositionText(position.board) << " guess " << guess;
        }
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, static_cast<int>(kPlainGames / 4 * 8 * (kMaxGuessEmpties / 2)));
}

struct NoMoveCase {
  const char* name;
  std::string position;
  bool gameOver;
  int score;
};

// Without a legal move the solver reports no square: after the forced pass, the exact
// result is still the side to move's; with neither side able to move, the finished game's
// score, the empty squares going to the winner.
TEST(EndgameSolverTest, ScoresPositionsWithoutAMove) {
  const std::string blackRows(32, 'X');
  const NoMoveCase cases[] = {
      {"white must pass, black can play", blackRows + "XXXXXXOOXXXXXX--XXXXXX--XXXXXX-O O", false,
       0},
      {"game over, the side to move ahead", "XXXXXXXX" + std::string(54, '-') + "OO X", true, 60},
      {"game over, the side to move behind", "XX" + std::string(58, '-') + "OOOO X", true, -60},
      {"game over, a draw", "XXXX" + std::string(56, '-') + "OOOO O", true, 0},
  };
  EndgameSolver solver(1, 16);
  for (const NoMoveCase& test : cases) {
    const std::optional<Board> board = ParsePositionText(test.position);
    ASSERT_TRUE(board) << test.name;
    const BitPosition root = ToBitPosition(*board);
    const EndgameSolution solution = solver.Solve(root, true);
    EXPECT_EQ(solution.square, kNoMove) << test.name;
    EXPECT_EQ(solution.gameOver, test.gameOver) << test.name;
    const int expected =
        test.gameOver ? test.score : PlainSolve(root.player, root.opponent, false, -100, 100);
    EXPECT_EQ(solution.score, expected) << test.name;
    EXPECT_TRUE(solution.moves.empty()) << test.name;
  }
}

// Past the endgame threshold the fast search hands the search below its root to the endgame
// search, with the game's own scoring: discs only, and a pass uses a ply, so that with few
// plies to spare the search stops short of the end. Its values must be NodeSearch's, for
// every window, on positions with passes and early ends.
TEST(EndgameSearchTest, MatchesTheGameSearchWhenScoredByDiscsWithinADepth) {
  const std::atomic<bool> stop{false};
  EndgameTable endgameTable(14);
  TranspositionTable nodeTable(14);
  const EvaluationContext discs{50, 0, 40};
  int compared = 0;
  for (std::uint32_t seed = 1; seed <= kSearchGames; ++seed) {
    const std::vector<GamePosition> game = RandomGame(9000 + seed);
    for (const GamePosition& position : game) {
      const int empties = 60 - position.moveCount;
      if (empties < 1 || empties > kMaxSearchEmpties) continue;
      const BitPosition root = ToBitPosition(position.board);
      for (const int depth : {empties, empties + 1, empties + 2}) {
        for (const auto& [alpha, beta] : {std::pair{-kInfinity, kInfinity}, std::pair{-3, 4},
                                          std::pair{1, 2}, std::pair{-9, -8}}) {
          endgameTable.NewSearch();
          nodeTable.NewSearch();
          EndgameSearch endgame(endgameTable, EndgameScoring::kDiscsOnlyWithinDepth, stop);
          NodeSearch node(discs, nodeTable, stop);
          const int expected = node.SearchAfterMove(root.player, root.opponent, depth, alpha, beta);
          const int actual =
              endgame.SearchAfterMove(root.player, root.opponent, depth, alpha, beta);
          const std::string where = FormatPositionText(position.board) + " depth " +
                                    std::to_string(depth) + " window " + std::to_string(alpha) +
                                    ".." + std::to_string(beta);
          // Inside the window both are exact; outside, both are bounds on the same side.
          if (expected > alpha && expected < beta) {
            ASSERT_EQ(actual, expected) << where;
          } else if (expected <= alpha) {
            ASSERT_LE(actual, alpha) << where;
          } else {
            ASSERT_GE(actual, beta) << where;
          }
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, static_cast<int>(100 * kSearchGames));
}

// Discs called stable never change colour in the rest of a game, whatever is played: the
// claim on which the solver's cut-offs rest. Random games reach many kinds of edges,
// full lines and corners.
TEST(StableDiscsTest, StableDiscsNeverFlipLaterInTheGame) {
  int stableSeen = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const std::vector<GamePosition> game = RandomGame(5000 + seed);
    for (std::size_t i = 0; i < game.size(); ++i) {
      const BitPosition position = ToBitPosition(game[i].board);
      const Bitboard stable = StableDiscs(position.player, position.opponent);
      ASSERT_EQ(stable & ~position.player, 0u);
      stableSeen += PopCount(stable);
      const int colour = game[i].board.MoverColour();
      for (std::size_t later = i + 1; later < game.size(); ++later) {
        for (Bitboard rest = stable; rest != 0; rest &= rest - 1) {
          const int square = FirstSquare(rest);
          ASSERT_EQ(game[later].board.cells[BoardIndexOfSquare(square)], colour)
              << "seed " << seed << " move " << i << " square " << SquareName(square) << "\n"
              << FormatPositionText(game[i].board);
        }
      }
    }
  }
  // The check means something only if many discs were called stable.
  EXPECT_GT(stableSeen, 1000);
}

}  // namespace
}  // namespace reversi
