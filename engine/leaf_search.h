// SPDX-License-Identifier: GPL-3.0-or-later
// The endgame search near the leaves, written once for any set of bitboard operations.
// Each copy of the hot code instantiates it with operations of its own, defined in that
// copy's file with internal linkage, so no function compiled for one processor can stand
// in for another copy's.
#pragma once

#include <cstddef>

#include "engine/last_flip_count.h"
#include "engine/search_kernels.h"
#include "engine/stable_discs.h"

namespace reversi {

// `Ops` gives static Flips(player, opponent, square), LegalMoves(player, opponent),
// Count(bits) and Lowest(bits).
template <typename Ops>
class LeafSearch {
 public:
  explicit LeafSearch(LeafState& state) : state_(state) {}

  int Nws(Bitboard player, Bitboard opponent, int alpha, bool passed) {
    const Bitboard empty = ~(player | opponent);
    const int empties = Ops::Count(empty);
    if (empties > 4) return Shallow(player, opponent, empty, empties, alpha, passed);
    if (empties == 4) return Solve4(player, opponent, empty, alpha, passed);
    if (empties == 0) return FinalScore(player, opponent);
    int squares[3] = {0, 0, 0};
    Bitboard rest = empty;
    for (int i = 0; i < empties; ++i, rest &= rest - 1)
      squares[i] = Ops::Lowest(rest);
    if (empties == 3)
      return Solve3(player, opponent, alpha, squares[0], squares[1], squares[2], passed);
    if (empties == 2) return Solve2(player, opponent, alpha, squares[0], squares[1], passed);
    return Solve1(player, squares[0], alpha, passed);
  }

  // The discs that a move of `player` on `square` flips when it is the board's only
  // empty square: the move's score, counted without making it.
  static int LastFlipCount(Bitboard player, int square) {
    const int x = square & 7;
    const int y = square >> 3;
    const LastFlipDiagonals& diagonals = kLastFlipDiagonals[static_cast<std::size_t>(square)];
    const auto& byColumn = kLastFlipCounts[static_cast<std::size_t>(x)];
    const std::size_t row = (player >> (8 * y)) & 0xFF;
    const std::size_t column = (((player >> x) & kGatherColumns) * kGatherRows) >> 56;
    const std::size_t rising = ((player & diagonals.rising) * kGatherColumns) >> 56;
    const std::size_t falling = ((player & diagonals.falling) * kGatherColumns) >> 56;
    return byColumn[row] + kLastFlipCounts[static_cast<std::size_t>(y)][column] + byColumn[rising] +
           byColumn[falling];
  }

 private:
  static constexpr int kMaxScore = 64;
  static constexpr int kBelowAll = -kMaxScore - 1;
  static constexpr Bitboard kCorners = 0x8100000000000081ULL;
  static constexpr Bitboard kNextToCorners = 0x42C300000000C342ULL;
  static constexpr Bitboard kPlainSquares = ~(kCorners | kNextToCorners);

  // The quadrants that hold an odd number of empty squares. A move there is likely to be
  // the last in its region, which is worth having: the best single guess near the end.
  static Bitboard OddQuadrants(Bitboard empty) {
    constexpr Bitboard kQuadrants[4] = {0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                        0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};
    Bitboard odd = 0;
    for (const Bitboard quadrant : kQuadrants) {
      if ((Ops::Count(empty & quadrant) & 1) != 0) odd |= quadrant;
    }
    return odd;
  }

  static int Max(int a, int b) { return a > b ? a : b; }

  int FinalScore(Bitboard player, Bitboard opponent) const {
    const int discs = Ops::Count(player) - Ops::Count(opponent);
    if (state_.depthBounded || discs == 0) return discs;
    const int empties = Ops::Count(~(player | opponent));
    return discs > 0 ? discs + empties : discs - empties;
  }

  // A node whose side to move has no legal move.
  int NoMove(Bitboard player, Bitboard opponent, int empties, int alpha, bool passed) {
    if (passed || empties == 0) return FinalScore(player, opponent);
    if (!state_.depthBounded) return -Nws(opponent, player, -alpha - 1, true);
    // The pass uses a ply that a move would not have.
    if (state_.slack == 0) return -Limited(opponent, player, empties - 1, -alpha - 1, -alpha, true);
    --state_.slack;
    const int value = -Nws(opponent, player, -alpha - 1, true);
    ++state_.slack;
    return value;
  }

  // The plain depth-bounded search, for the rare subtree in which passes use up the plies
  // before the game ends.
  int Limited(Bitboard player, Bitboard opponent, int depth, int alpha, int beta, bool passed) {
    ++state_.nodes;
    if (depth == 0) return Ops::Count(player) - Ops::Count(opponent);
    const Bitboard moves = Ops::LegalMoves(player, opponent);
    if (moves == 0) {
      if (passed) return Ops::Count(player) - Ops::Count(opponent);
      return -Limited(opponent, player, depth - 1, -beta, -alpha, true);
    }
    int best = kBelowAll;
    for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
      const int square = Ops::Lowest(rest);
      const Bitboard flipped = Ops::Flips(player, opponent, square);
      const int value = -Limited(opponent ^ flipped, player | flipped | SquareBit(square),
                                 depth - 1, -beta, -Max(alpha, best), false);
      if (value > best) {
        best = value;
        if (best >= beta) break;
      }
    }
    return best;
  }

  int Shallow(Bitboard player, Bitboard opponent, Bitboard empty, int empties, int alpha,
              bool passed) {
    ++state_.nodes;
    // Only when alpha is this high can the opponent's stable discs prove the node cannot
    // beat it; below, looking for them costs more than it saves.
    if (alpha >= 2 * empties - 2) {
      const int upper = kMaxScore - 2 * Ops::Count(StableDiscs(opponent, player));
      if (upper <= alpha) return upper;
    }
    const Bitboard moves = Ops::LegalMoves(player, opponent);
    if (moves == 0) return NoMove(player, opponent, empties, alpha, passed);
    const Bitboard odd = OddQuadrants(empty);
    int best = kBelowAll;
    const Bitboard groups[6] = {moves & odd & kCorners,       moves & odd & kPlainSquares,
                                moves & odd & kNextToCorners, moves & ~odd & kCorners,
                                moves & ~odd & kPlainSquares, moves & ~odd & kNextToCorners};
    for (const Bitboard group : groups) {
      for (Bitboard rest = group; rest != 0; rest &= rest - 1) {
        const int square = Ops::Lowest(rest);
        const Bitboard flipped = Ops::Flips(player, opponent, square);
        const Bitboard childPlayer = opponent ^ flipped;
        const Bitboard childOpponent = player | flipped | SquareBit(square);
        const Bitboard childEmpty = empty ^ SquareBit(square);
        const int value =
            empties == 5
                ? -Solve4(childPlayer, childOpponent, childEmpty, -alpha - 1, false)
                : -Shallow(childPlayer, childOpponent, childEmpty, empties - 1, -alpha - 1, false);
        if (value > best) {
          best = value;
          if (value > alpha) return best;
        }
      }
    }
    return best;
  }

  int Solve4(Bitboard player, Bitboard opponent, Bitboard empty, int alpha, bool passed) {
    ++state_.nodes;
    // Squares alone in their quadrant first: a region of one is the last move there.
    int squares[4] = {0, 0, 0, 0};
    std::size_t count = 0;
    const Bitboard odd = OddQuadrants(empty);
    for (const Bitboard group : {empty & odd, empty & ~odd}) {
      for (Bitboard rest = group; rest != 0; rest &= rest - 1)
        squares[count++] = Ops::Lowest(rest);
    }
    int best = kBelowAll;
    for (std::size_t i = 0; i < 4; ++i) {
      const int square = squares[i];
      const Bitboard flipped = Ops::Flips(player, opponent, square);
      if (flipped == 0) continue;
      const int a = squares[i == 0 ? 1 : 0];
      const int b = squares[i <= 1 ? 2 : 1];
      const int c = squares[i <= 2 ? 3 : 2];
      const int value = -Solve3(opponent ^ flipped, player | flipped | SquareBit(square),
                                -alpha - 1, a, b, c, false);
      if (value > best) {
        best = value;
        if (value > alpha) return best;
      }
    }
    if (best > kBelowAll) return best;
    return NoMove(player, opponent, 4, alpha, passed);
  }

  int Solve3(Bitboard player, Bitboard opponent, int alpha, int x1, int x2, int x3, bool passed) {
    ++state_.nodes;
    int best = kBelowAll;
    const auto tryMove = [&](int square, int a, int b) {
      const Bitboard flipped = Ops::Flips(player, opponent, square);
      if (flipped == 0) return false;
      const int value = -Solve2(opponent ^ flipped, player | flipped | SquareBit(square),
                                -alpha - 1, a, b, false);
      if (value > best) best = value;
      return value > alpha;
    };
    if (tryMove(x1, x2, x3) || tryMove(x2, x1, x3) || tryMove(x3, x1, x2)) return best;
    if (best > kBelowAll) return best;
    return NoMove(player, opponent, 3, alpha, passed);
  }

  int Solve2(Bitboard player, Bitboard opponent, int alpha, int x1, int x2, bool passed) {
    ++state_.nodes;
    int best = kBelowAll;
    if (const Bitboard flipped = Ops::Flips(player, opponent, x1); flipped != 0) {
      best = -Solve1(opponent ^ flipped, x2, -alpha - 1, false);
      if (best > alpha) return best;
    }
    if (const Bitboard flipped = Ops::Flips(player, opponent, x2); flipped != 0) {
      best = Max(best, -Solve1(opponent ^ flipped, x1, -alpha - 1, false));
    }
    if (best > kBelowAll) return best;
    return NoMove(player, opponent, 2, alpha, passed);
  }

  // The last empty square: every other square holds a disc, so `player` alone tells the
  // board. Fail-soft against (alpha, alpha + 1): when the side to move cannot play, the
  // opponent's reply could only lower the value below the one of the game ending here, so
  // it is not looked for once that value already fails low.
  int Solve1(Bitboard player, int square, int alpha, bool passed) {
    ++state_.nodes;
    // 63 discs on the board.
    const int discs = 2 * Ops::Count(player) - 63;
    if (const int flipped = LastFlipCount(player, square); flipped != 0) {
      return discs + 2 * flipped + 1;
    }
    const int finished = state_.depthBounded ? discs : (discs > 0 ? discs + 1 : discs - 1);
    if (passed || finished <= alpha) return finished;
    // The pass used the last ply: the position is scored as it stands.
    if (state_.depthBounded && state_.slack == 0) return discs;
    if (const int flipped = LastFlipCount(~(player | SquareBit(square)), square); flipped != 0) {
      return discs - 2 * flipped - 1;
    }
    return finished;
  }

  LeafState& state_;
};

}  // namespace reversi
