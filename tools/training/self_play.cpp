// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/training/self_play.h"

#include <random>

namespace reversi::training {
namespace {

constexpr Bitboard kCorners = SquareBit(0) | SquareBit(7) | SquareBit(56) | SquareBit(63);

// The square diagonally next to each corner, with its corner.
constexpr int kXSquares[4][2] = {{9, 0}, {14, 7}, {49, 56}, {54, 63}};

int RandomSquare(Bitboard moves, std::mt19937_64& random) {
  int pick = static_cast<int>(random() % static_cast<std::uint64_t>(PopCount(moves)));
  while (pick-- > 0)
    moves &= moves - 1;
  return FirstSquare(moves);
}

// Side to move 0 is the one that moved first; scores are turned to each record's side.
struct Ply {
  TrainingRecord record;
  int side = 0;
};

// A ply's record before it is scored.
Ply PlyOf(Bitboard player, Bitboard opponent, int side, std::uint32_t game) {
  Ply ply;
  ply.side = side;
  ply.record.player = player;
  ply.record.opponent = opponent;
  ply.record.game = game;
  ply.record.empties = static_cast<std::uint8_t>(64 - PopCount(player | opponent));
  return ply;
}

// The final disc difference from the side of `player`, the empty squares to the winner.
int FinalScore(Bitboard player, Bitboard opponent) {
  const int mine = PopCount(player);
  const int theirs = PopCount(opponent);
  const int empties = 64 - mine - theirs;
  return mine - theirs + (mine > theirs ? empties : mine < theirs ? -empties : 0);
}

// The plies' records, each without an exact score of its own given the game's first exact
// score, seen from its side.
std::vector<TrainingRecord> ScoredRecords(std::vector<Ply>& plies, int exactSide, int exactScore) {
  std::vector<TrainingRecord> records;
  records.reserve(plies.size());
  for (Ply& ply : plies) {
    if (ply.record.exact == 0) {
      ply.record.score =
          static_cast<std::int16_t>(ply.side == exactSide ? exactScore : -exactScore);
    }
    records.push_back(ply.record);
  }
  return records;
}

}  // namespace

int PolicyMove(Bitboard player, Bitboard opponent, std::uint64_t noise) {
  Bitboard moves = LegalMoves(player, opponent);
  int best = kNoMove;
  int bestKey = 0;
  const Bitboard empty = ~(player | opponent);
  while (moves != 0) {
    const int square = FirstSquare(moves);
    moves &= moves - 1;
    const Discs child = ChildDiscs(player, opponent, square, Flips(player, opponent, square));
    int key = 4 * PopCount(LegalMoves(child.player, child.opponent));
    if ((kCorners & SquareBit(square)) != 0) key -= 40;
    for (const auto& x : kXSquares) {
      if (square == x[0] && (empty & SquareBit(x[1])) != 0) key += 24;
    }
    key += static_cast<int>((noise >> (square % 32 * 2)) & 3);
    if (best == kNoMove || key < bestKey) {
      best = square;
      bestKey = key;
    }
  }
  return best;
}

std::vector<TrainingRecord> PlayTrainingGame(std::uint32_t game, const SelfPlayOptions& options,
                                             EndgameSolver& solver) {
  std::mt19937_64 random(options.seed * 0x9E3779B97F4A7C15ULL + game);
  const int span = options.randomPliesHigh - options.randomPliesLow + 1;
  const int randomPlies =
      options.randomPliesLow + static_cast<int>(random() % static_cast<std::uint64_t>(span));
  std::bernoulli_distribution randomMove(options.randomMoveRate);

  // Black moves first: black on d5 and e4, white on d4 and e5.
  Bitboard player = SquareBit(35) | SquareBit(28);
  Bitboard opponent = SquareBit(27) | SquareBit(36);
  int side = 0;
  int plies = 0;
  std::vector<Ply> plies_;
  bool haveExact = false;
  int exactScore = 0;
  int exactSide = 0;
  for (;;) {
    const Bitboard moves = LegalMoves(player, opponent);
    if (moves == 0) {
      if (LegalMoves(opponent, player) == 0) break;
      std::swap(player, opponent);
      side ^= 1;
      continue;
    }
    Ply ply = PlyOf(player, opponent, side, game);
    if (ply.record.empties <= options.exactEmpties) {
      const EndgameSolution solution = solver.Solve({player, opponent, side}, false);
      ply.record.score = static_cast<std::int16_t>(solution.score);
      ply.record.exact = 1;
      if (!haveExact) {
        haveExact = true;
        exactScore = solution.score;
        exactSide = side;
      }
    }
    plies_.push_back(ply);
    int square;
    if (plies < randomPlies || randomMove(random)) {
      square = RandomSquare(moves, random);
    } else {
      square = PolicyMove(player, opponent, random());
    }
    const Discs child = ChildDiscs(player, opponent, square, Flips(player, opponent, square));
    player = child.player;
    opponent = child.opponent;
    side ^= 1;
    ++plies;
  }
  if (!haveExact) {
    // The game ended before the solver's stage: its final result.
    exactScore = FinalScore(player, opponent);
    exactSide = side;
  }
  return ScoredRecords(plies_, exactSide, exactScore);
}

}  // namespace reversi::training
