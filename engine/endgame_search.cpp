// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_search.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/node_search.h"
#include "engine/search_request.h"
#include "engine/stable_discs.h"

namespace reversi {
namespace {

// At and below this many empty squares: no table, no sorting, moves in parity order.
constexpr int kShallowEmpties = 8;
// From this many empty squares on, a node first looks for a child that the table already
// knows to refute it.
constexpr int kMinEnhancedCutoffEmpties = 12;
// From this many empty squares on, a principal-variation node shares its moves with the
// helper: below, the work of a node is over before a thread would have started.
constexpr int kMinSplitEmpties = 12;
// Beyond every score; an absent bound in the table.
constexpr int kNoBound = 127;
constexpr int kBelowAll = -EndgameSearch::kMaxScore - 1;

constexpr Bitboard kCorners = 0x8100000000000081ULL;
// The squares next to a corner, which give it away, and all the others.
constexpr Bitboard kNextToCorners = 0x42C300000000C342ULL;
constexpr Bitboard kPlainSquares = ~(kCorners | kNextToCorners);
constexpr int kMobilityWeight = 16;
constexpr int kPotentialWeight = 2;
constexpr int kCornerMoveBonus = 12;
constexpr std::array<Bitboard, 4> kQuadrants = {0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                                0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};

// The quadrants that hold an odd number of empty squares. A move there is likely to be
// the last in its region, which is worth having: the best single guess near the end.
Bitboard OddQuadrants(Bitboard empty) {
  Bitboard odd = 0;
  for (const Bitboard quadrant : kQuadrants) {
    if ((PopCount(empty & quadrant) & 1) != 0) odd |= quadrant;
  }
  return odd;
}

// Only when alpha is this high can the opponent's stable discs prove the node cannot
// beat it; below, looking for them costs more than it saves.
int StabilityThreshold(int empties) {
  return std::min(EndgameSearch::kMaxScore, 2 * empties - 2);
}

// Empty squares next to a disc of `discs`: where the other side may one day move.
Bitboard NextTo(Bitboard discs, Bitboard empty) {
  constexpr Bitboard kNotFileA = 0xFEFEFEFEFEFEFEFEULL;
  constexpr Bitboard kNotFileH = 0x7F7F7F7F7F7F7F7FULL;
  const Bitboard left = (discs >> 1) & kNotFileH;
  const Bitboard right = (discs << 1) & kNotFileA;
  const Bitboard row = discs | left | right;
  return (left | right | (row << 8) | (row >> 8)) & empty;
}

// Fewest replies first, a corner reply counting three times; then fewest squares the
// opponent may later reach; a move into a corner is worth most of a reply less, and
// ties go to the odd regions.
int FastestFirstKey(Bitboard childPlayer, Bitboard childOpponent, Bitboard replies, int square,
                    Bitboard oddQuadrants) {
  const Bitboard empty = ~(childPlayer | childOpponent);
  return kMobilityWeight * (PopCount(replies) + 2 * PopCount(replies & kCorners)) +
         kPotentialWeight * PopCount(NextTo(childOpponent, empty)) -
         ((oddQuadrants & SquareBit(square)) != 0 ? 1 : 0) -
         ((kCorners & SquareBit(square)) != 0 ? kCornerMoveBonus : 0);
}

}  // namespace

// The moves of a principal-variation node after its first, searched by two threads.
struct EndgameSearch::SplitPoint {
  Bitboard player;
  Bitboard opponent;
  MoveList& moves;
  int remaining;
  int alpha;
  const int beta;
  int best;
  int bestSquare;
  int slack;
  std::mutex mutex;
};

int EndgameSearch::Search(Bitboard player, Bitboard opponent, int depth, bool passed, int alpha,
                          int beta, int* bestSquare) {
  slack_ = DepthBounded() ? depth - PopCount(~(player | opponent)) : kMaxScore;
  return Pvs(player, opponent, alpha, beta, passed, bestSquare);
}

int EndgameSearch::FinalScore(Bitboard player, Bitboard opponent) const {
  const int discs = PopCount(player) - PopCount(opponent);
  if (DepthBounded() || discs == 0) return discs;
  const int empties = PopCount(~(player | opponent));
  return discs > 0 ? discs + empties : discs - empties;
}

int EndgameSearch::StableUpperBound(Bitboard player, Bitboard opponent) const {
  return kMaxScore - 2 * PopCount(StableDiscs(opponent, player));
}

int EndgameSearch::NoMove(Bitboard player, Bitboard opponent, int empties, int alpha, int beta,
                          bool passed) {
  if (passed || empties == 0) return FinalScore(player, opponent);
  const auto searchAfterPass = [&] {
    return beta == alpha + 1 ? -Nws(opponent, player, -beta, true)
                             : -Pvs(opponent, player, -beta, -alpha, true);
  };
  if (!DepthBounded()) return searchAfterPass();
  // The pass uses a ply that a move would not have.
  if (slack_ == 0) return -Limited(opponent, player, empties - 1, -beta, -alpha, true);
  --slack_;
  const int value = searchAfterPass();
  ++slack_;
  return value;
}

int EndgameSearch::Limited(Bitboard player, Bitboard opponent, int depth, int alpha, int beta,
                           bool passed) {
  ++nodes_;
  if (CheckStop()) return 0;
  if (depth == 0) return PopCount(player) - PopCount(opponent);
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) {
    if (passed) return PopCount(player) - PopCount(opponent);
    return -Limited(opponent, player, depth - 1, -beta, -alpha, true);
  }
  int best = kBelowAll;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    const Bitboard flipped = Flips(player, opponent, square);
    const int value = -Limited(opponent ^ flipped, player | flipped | SquareBit(square), depth - 1,
                               -beta, -std::max(alpha, best), false);
    if (value > best) {
      best = value;
      if (best >= beta) break;
    }
  }
  return best;
}

int EndgameSearch::Pvs(Bitboard player, Bitboard opponent, int alpha, int beta, bool passed,
                       int* bestSquare) {
  if (bestSquare != nullptr) *bestSquare = kNoMove;
  const Bitboard empty = ~(player | opponent);
  const int empties = PopCount(empty);
  ++nodes_;
  if (CheckStop()) return 0;
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) return NoMove(player, opponent, empties, alpha, beta, passed);

  const int depth = empties + slack_;
  int tableSquare = EndgameTable::Entry::kNoSquare;
  EndgameTable::Entry entry;
  if (table_.Find(player, opponent, depth, entry)) {
    // The root must name its move, so it always searches.
    if (bestSquare == nullptr) {
      if (entry.lower >= beta) return entry.lower;
      if (entry.upper <= alpha) return entry.upper;
      if (entry.lower == entry.upper) return entry.lower;
    }
    tableSquare = entry.bestSquare;
  }

  const Bitboard odd = OddQuadrants(empty);
  MoveList list;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    const Bitboard flipped = Flips(player, opponent, square);
    const Bitboard childPlayer = opponent ^ flipped;
    const Bitboard childOpponent = player | flipped | SquareBit(square);
    const Bitboard replies = LegalMoves(childPlayer, childOpponent);
    list.Add({square,
              square == tableSquare
                  ? -kNoBound
                  : FastestFirstKey(childPlayer, childOpponent, replies, square, odd),
              flipped, replies});
  }

  const int originalAlpha = alpha;
  int best = kBelowAll;
  int bestMove = kNoMove;
  int remaining = list.count();
  while (remaining > 0) {
    if (best > kBelowAll && empties >= kMinSplitEmpties && remaining > 1 &&
        helper_.load(std::memory_order_acquire) != nullptr) {
      SplitPoint split{player, opponent, list, remaining, alpha, beta, best, bestMove, slack_, {}};
      if (!SearchSplit(split)) return 0;
      best = split.best;
      bestMove = split.bestSquare;
      break;
    }
    const MoveList::Move& move = list.TakeBest();
    --remaining;
    const Bitboard childPlayer = opponent ^ move.flipped;
    const Bitboard childOpponent = player | move.flipped | SquareBit(move.square);
    int value = 0;
    if (best == kBelowAll) {
      value = -Pvs(childPlayer, childOpponent, -beta, -alpha, false);
    } else {
      value = -Nws(childPlayer, childOpponent, -alpha - 1, false);
      if (value > alpha && value < beta) {
        value = -Pvs(childPlayer, childOpponent, -beta, -alpha, false);
      }
    }
    if (stopped_) return 0;
    if (value > best) {
      best = value;
      bestMove = move.square;
      if (value > alpha) alpha = value;
      if (alpha >= beta) break;
    }
  }
  table_.Store(player, opponent, depth, best > originalAlpha ? best : -kNoBound,
               best < beta ? best : kNoBound, bestMove);
  if (bestSquare != nullptr) *bestSquare = bestMove;
  return best;
}

bool EndgameSearch::SearchSplit(SplitPoint& split) {
  EndgameSearch* const helper = helper_.load(std::memory_order_relaxed);
  // One split at a time: below this one this thread searches alone, until the helper has
  // run out of moves here and hands itself back for a split further down.
  helper_.store(nullptr, std::memory_order_relaxed);
  helper->slack_ = slack_;
  std::thread second;
  try {
    second = std::thread([this, helper, &split] {
      helper->WorkOn(split);
      helper_.store(helper, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    // No second thread: this one does all the work.
  }
  WorkOn(split);
  if (second.joinable()) second.join();
  helper_.store(helper, std::memory_order_relaxed);
  if (helper->stopped_) stopped_ = true;
  return !stopped_;
}

void EndgameSearch::WorkOn(SplitPoint& split) {
  for (;;) {
    MoveList::Move move;
    int alpha = 0;
    {
      const std::lock_guard<std::mutex> lock(split.mutex);
      if (split.remaining == 0 || split.alpha >= split.beta || stopped_) return;
      move = split.moves.TakeBest();
      --split.remaining;
      alpha = split.alpha;
    }
    const Bitboard childPlayer = split.opponent ^ move.flipped;
    const Bitboard childOpponent = split.player | move.flipped | SquareBit(move.square);
    int value = -Nws(childPlayer, childOpponent, -alpha - 1, false);
    if (value > alpha && value < split.beta && !stopped_) {
      value = -Pvs(childPlayer, childOpponent, -split.beta, -alpha, false);
    }
    if (stopped_) return;
    const std::lock_guard<std::mutex> lock(split.mutex);
    if (value > split.best) {
      split.best = value;
      split.bestSquare = move.square;
      if (value > split.alpha) split.alpha = value;
    }
  }
}

int EndgameSearch::Nws(Bitboard player, Bitboard opponent, int alpha, bool passed) {
  const Bitboard empty = ~(player | opponent);
  const int empties = PopCount(empty);
  if (empties > kShallowEmpties) return NwsDeep(player, opponent, empties, alpha, passed);
  if (empties > 4) return NwsShallow(player, opponent, empty, empties, alpha, passed);
  if (empties == 4) return Solve4(player, opponent, empty, alpha, passed);
  if (empties == 0) return FinalScore(player, opponent);
  int squares[3] = {0, 0, 0};
  Bitboard rest = empty;
  for (int i = 0; i < empties; ++i, rest &= rest - 1)
    squares[i] = FirstSquare(rest);
  if (empties == 3)
    return Solve3(player, opponent, alpha, squares[0], squares[1], squares[2], passed);
  if (empties == 2) return Solve2(player, opponent, alpha, squares[0], squares[1], passed);
  return Solve1(player, opponent, squares[0], passed);
}

int EndgameSearch::NwsDeep(Bitboard player, Bitboard opponent, int empties, int alpha,
                           bool passed) {
  ++nodes_;
  if (CheckStop()) return 0;
  if (alpha >= StabilityThreshold(empties)) {
    const int upper = StableUpperBound(player, opponent);
    if (upper <= alpha) return upper;
  }
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) return NoMove(player, opponent, empties, alpha, alpha + 1, passed);

  const int depth = empties + slack_;
  int tableSquare = EndgameTable::Entry::kNoSquare;
  EndgameTable::Entry entry;
  if (table_.Find(player, opponent, depth, entry)) {
    if (entry.lower > alpha) return entry.lower;
    if (entry.upper <= alpha) return entry.upper;
    tableSquare = entry.bestSquare;
  }

  const Bitboard odd = OddQuadrants(~(player | opponent));
  MoveList list;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    const Bitboard flipped = Flips(player, opponent, square);
    const Bitboard childPlayer = opponent ^ flipped;
    const Bitboard childOpponent = player | flipped | SquareBit(square);
    if (empties >= kMinEnhancedCutoffEmpties) {
      EndgameTable::Entry child;
      if (table_.Find(childPlayer, childOpponent, depth - 1, child) && -child.upper > alpha) {
        return -child.upper;
      }
    }
    const Bitboard replies = LegalMoves(childPlayer, childOpponent);
    list.Add({square,
              square == tableSquare
                  ? -kNoBound
                  : FastestFirstKey(childPlayer, childOpponent, replies, square, odd),
              flipped, replies});
  }

  int best = kBelowAll;
  int bestMove = kNoMove;
  for (int remaining = list.count(); remaining > 0; --remaining) {
    // Once the first move has not refuted the node, the others likely will not either:
    // all of them will be searched, so the helper may as well take some.
    if (best > kBelowAll && empties >= kMinSplitEmpties && remaining > 1 &&
        helper_.load(std::memory_order_acquire) != nullptr) {
      SplitPoint split{player,    opponent, list,     remaining, alpha,
                       alpha + 1, best,     bestMove, slack_,    {}};
      if (!SearchSplit(split)) return 0;
      best = split.best;
      bestMove = split.bestSquare;
      break;
    }
    const MoveList::Move& move = list.TakeBest();
    const int value = -Nws(opponent ^ move.flipped, player | move.flipped | SquareBit(move.square),
                           -alpha - 1, false);
    if (stopped_) return 0;
    if (value > best) {
      best = value;
      bestMove = move.square;
      if (value > alpha) break;
    }
  }
  table_.Store(player, opponent, depth, best > alpha ? best : -kNoBound,
               best > alpha ? kNoBound : best, bestMove);
  return best;
}

int EndgameSearch::NwsShallow(Bitboard player, Bitboard opponent, Bitboard empty, int empties,
                              int alpha, bool passed) {
  ++nodes_;
  if (alpha >= StabilityThreshold(empties)) {
    const int upper = StableUpperBound(player, opponent);
    if (upper <= alpha) return upper;
  }
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) return NoMove(player, opponent, empties, alpha, alpha + 1, passed);
  const Bitboard odd = OddQuadrants(empty);
  int best = kBelowAll;
  for (const Bitboard group :
       {moves & odd & kCorners, moves & odd & kPlainSquares, moves & odd & kNextToCorners,
        moves & ~odd & kCorners, moves & ~odd & kPlainSquares, moves & ~odd & kNextToCorners}) {
    for (Bitboard rest = group; rest != 0; rest &= rest - 1) {
      const int square = FirstSquare(rest);
      const Bitboard flipped = Flips(player, opponent, square);
      const Bitboard childPlayer = opponent ^ flipped;
      const Bitboard childOpponent = player | flipped | SquareBit(square);
      const Bitboard childEmpty = empty ^ SquareBit(square);
      const int value =
          empties == 5
              ? -Solve4(childPlayer, childOpponent, childEmpty, -alpha - 1, false)
              : -NwsShallow(childPlayer, childOpponent, childEmpty, empties - 1, -alpha - 1, false);
      if (value > best) {
        best = value;
        if (value > alpha) return best;
      }
    }
  }
  return best;
}

int EndgameSearch::Solve4(Bitboard player, Bitboard opponent, Bitboard empty, int alpha,
                          bool passed) {
  ++nodes_;
  // Squares alone in their quadrant first: a region of one is the last move there.
  std::array<int, 4> squares{};
  std::size_t count = 0;
  const Bitboard odd = OddQuadrants(empty);
  for (const Bitboard group : {empty & odd, empty & ~odd}) {
    for (Bitboard rest = group; rest != 0; rest &= rest - 1)
      squares[count++] = FirstSquare(rest);
  }
  int best = kBelowAll;
  for (std::size_t i = 0; i < 4; ++i) {
    const int square = squares[i];
    const Bitboard flipped = Flips(player, opponent, square);
    if (flipped == 0) continue;
    const int a = squares[i == 0 ? 1 : 0];
    const int b = squares[i <= 1 ? 2 : 1];
    const int c = squares[i <= 2 ? 3 : 2];
    const int value = -Solve3(opponent ^ flipped, player | flipped | SquareBit(square), -alpha - 1,
                              a, b, c, false);
    if (value > best) {
      best = value;
      if (value > alpha) return best;
    }
  }
  if (best > kBelowAll) return best;
  return NoMove(player, opponent, 4, alpha, alpha + 1, passed);
}

int EndgameSearch::Solve3(Bitboard player, Bitboard opponent, int alpha, int x1, int x2, int x3,
                          bool passed) {
  ++nodes_;
  int best = kBelowAll;
  const auto tryMove = [&](int square, int a, int b) {
    const Bitboard flipped = Flips(player, opponent, square);
    if (flipped == 0) return false;
    const int value =
        -Solve2(opponent ^ flipped, player | flipped | SquareBit(square), -alpha - 1, a, b, false);
    if (value > best) best = value;
    return value > alpha;
  };
  if (tryMove(x1, x2, x3) || tryMove(x2, x1, x3) || tryMove(x3, x1, x2)) return best;
  if (best > kBelowAll) return best;
  return NoMove(player, opponent, 3, alpha, alpha + 1, passed);
}

int EndgameSearch::Solve2(Bitboard player, Bitboard opponent, int alpha, int x1, int x2,
                          bool passed) {
  ++nodes_;
  int best = kBelowAll;
  if (const Bitboard flipped = Flips(player, opponent, x1); flipped != 0) {
    best = -Solve1(opponent ^ flipped, player | flipped | SquareBit(x1), x2, false);
    if (best > alpha) return best;
  }
  if (const Bitboard flipped = Flips(player, opponent, x2); flipped != 0) {
    best = std::max(best, -Solve1(opponent ^ flipped, player | flipped | SquareBit(x2), x1, false));
  }
  if (best > kBelowAll) return best;
  return NoMove(player, opponent, 2, alpha, alpha + 1, passed);
}

int EndgameSearch::Solve1(Bitboard player, Bitboard opponent, int square, bool passed) {
  ++nodes_;
  // 63 discs on the board.
  const int discs = 2 * PopCount(player) - 63;
  if (const Bitboard flipped = Flips(player, opponent, square); flipped != 0) {
    return discs + 2 * PopCount(flipped) + 1;
  }
  const int finished = DepthBounded() ? discs : (discs > 0 ? discs + 1 : discs - 1);
  if (passed) return finished;
  // The pass used the last ply: the position is scored as it stands.
  if (DepthBounded() && slack_ == 0) return discs;
  if (const Bitboard flipped = Flips(opponent, player, square); flipped != 0) {
    return discs - 2 * PopCount(flipped) - 1;
  }
  return finished;
}

}  // namespace reversi
