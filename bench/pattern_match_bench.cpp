// SPDX-License-Identifier: GPL-3.0-or-later
// Two weights files played against each other by the top level's search at a fixed depth
// (the same work per move whatever the machine's load), from every Nth of the distinct
// positions after four plies, each opening twice with the colours swapped. Prints the
// first file's points and mean disc difference, measured in one run.
//
// Usage: pattern_match_bench A.bin B.bin [DEPTH [STEP]]
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/pattern_search.h"
#include "engine/pattern_weights_file.h"

namespace reversi {
namespace {

// Every distinct position after `plies` moves from the start (passes cannot happen so early),
// in the order of the moves that reach them.
void Openings(const BitPosition& position, int plies, std::set<std::pair<Bitboard, Bitboard>>& seen,
              std::vector<BitPosition>& out) {
  if (plies == 0) {
    if (seen.insert({position.player, position.opponent}).second) out.push_back(position);
    return;
  }
  for (Bitboard moves = LegalMoves(position.player, position.opponent); moves != 0;
       moves &= moves - 1) {
    Openings(PlayMove(position, FirstSquare(moves)), plies - 1, seen, out);
  }
}

// The final disc difference for the player who moves first from `start`, empties to the winner.
int PlayGame(BitPosition position, PatternSearch& first, PatternSearch& second) {
  const std::atomic<bool> stop{false};
  int side = 0;
  for (;;) {
    if (LegalMoves(position.player, position.opponent) == 0) {
      if (LegalMoves(position.opponent, position.player) == 0) break;
      position = PassMove(position);
      side ^= 1;
      continue;
    }
    PatternSearch& mover = side == 0 ? first : second;
    position = PlayMove(position, mover.SearchPosition(position, stop).square);
    side ^= 1;
  }
  const int mine = PopCount(position.player);
  const int theirs = PopCount(position.opponent);
  const int empties = 64 - mine - theirs;
  const int difference = mine - theirs + (mine > theirs ? empties : mine < theirs ? -empties : 0);
  return side == 0 ? difference : -difference;
}

}  // namespace
}  // namespace reversi

int main(int argc, char** argv) {
  using namespace reversi;
  if (argc < 3) {
    std::fputs("usage: pattern_match_bench A.bin B.bin [DEPTH [STEP]]\n", stderr);
    return 2;
  }
  std::string error;
  const std::optional<PatternWeights> a = LoadPatternWeights(argv[1], error);
  const std::optional<PatternWeights> b = a ? LoadPatternWeights(argv[2], error) : std::nullopt;
  if (!a || !b) {
    std::fprintf(stderr, "pattern_match_bench: %s\n", error.c_str());
    return 2;
  }
  PatternSearchLimits limits;
  limits.threads = 1;
  limits.fixedDepth = argc > 3 ? std::atoi(argv[3]) : 6;
  limits.solveEmpties = 14;
  const int step = argc > 4 ? std::atoi(argv[4]) : 12;
  BitPosition start{SquareBit(35) | SquareBit(28), SquareBit(27) | SquareBit(36), 0};
  std::set<std::pair<Bitboard, Bitboard>> seen;
  std::vector<BitPosition> openings;
  Openings(start, 4, seen, openings);
  double points = 0;
  int games = 0;
  int wins = 0;
  int losses = 0;
  long discs = 0;
  for (std::size_t i = 0; i < openings.size(); i += static_cast<std::size_t>(step)) {
    for (int aFirst = 1; aFirst >= 0; --aFirst) {
      PatternSearch searchA(*a, limits);
      PatternSearch searchB(*b, limits);
      const int firstScore = aFirst ? PlayGame(openings[i], searchA, searchB)
                                    : PlayGame(openings[i], searchB, searchA);
      const int score = aFirst ? firstScore : -firstScore;
      ++games;
      discs += score;
      wins += score > 0 ? 1 : 0;
      losses += score < 0 ? 1 : 0;
      points += score > 0 ? 1.0 : score == 0 ? 0.5 : 0.0;
      std::printf("opening %zu, A %s: %+d\n", i, aFirst ? "first" : "second", score);
      std::fflush(stdout);
    }
  }
  std::printf(
      "A against B: %d games, %d won, %d drawn, %d lost, %.1f %% of points, %+.2f discs a game\n",
      games, wins, games - wins - losses, losses, 100.0 * points / games,
      static_cast<double>(discs) / games);
  return 0;
}
