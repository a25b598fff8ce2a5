#include "engine/fast_search.h"

#include <array>
#include <cassert>
#include <utility>

#include "engine/bitboard.h"
#include "engine/bitboard_evaluation.h"

namespace reversi {
namespace {

// Beyond every score (they lie within -600..600).
constexpr int kInfinity = 10000;
// Nodes this close to the leaves are not worth ordering.
constexpr int kMinOrderingDepth = 3;
// The transposition table: 2^20 buckets of two 24-byte entries.
constexpr int kTableLog2Buckets = 20;

// The reference tries squares x-outer, y-inner, so its order is the board index; of
// equal best moves the root keeps the one tried last.
int TieOrder(int square) {
  return BoardIndexOfSquare(square);
}

// The legal moves of one node, handed out best-first on demand: a node that is cut off
// after its first move never pays for sorting the rest.
class MoveList {
 public:
  void Add(int square, int key) {
    squares_[count_] = square;
    keys_[count_] = key;
    ++count_;
  }
  int count() const { return count_; }
  // The remaining move with the lowest key.
  int TakeBest() {
    int best = next_;
    for (int i = next_ + 1; i < count_; ++i) {
      if (keys_[i] < keys_[best]) best = i;
    }
    std::swap(squares_[best], squares_[next_]);
    std::swap(keys_[best], keys_[next_]);
    return squares_[next_++];
  }

 private:
  std::array<int, 64> squares_{};
  std::array<int, 64> keys_{};
  int count_ = 0;
  int next_ = 0;
};

// One search of one position: the evaluator and the counters live as long as it does.
class SearchRun {
 public:
  SearchRun(const SearchRequest& request, TranspositionTable& table, const std::atomic<bool>& stop)
      : request_(request),
        evaluator_(
            EvaluationContext{request.moveCount, request.humanIsWhite, request.endgameThreshold}),
        table_(table),
        stop_(stop) {}

  SearchResult Run();

 private:
  struct RootChoice {
    int square;
    int score;
  };

  RootChoice SearchRoot(const BitPosition& root, MoveList rootOrder, int depth);
  int Negamax(Bitboard player, Bitboard opponent, int depth, bool mayPass, int alpha, int beta);
  int SearchLeafParent(Bitboard player, Bitboard opponent, Bitboard moves, int beta);
  int OrderingKey(Bitboard player, Bitboard opponent, int square) const;
  bool CheckStop() {
    if ((nodes_ & 4095) == 0 && stop_.load(std::memory_order_relaxed)) stopped_ = true;
    return stopped_;
  }

  const SearchRequest& request_;
  const BitboardEvaluator evaluator_;
  TranspositionTable& table_;
  const std::atomic<bool>& stop_;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
};

SearchResult SearchRun::Run() {
  assert(request_.rootDepth >= 1);
  const BitPosition root = ToBitPosition(request_.board);
  SearchResult result;
  const Bitboard moves = LegalMoves(root.player, root.opponent);
  // The reference does not search a root without a move: the computer passes.
  if (moves == 0) return result;

  MoveList order;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    order.Add(square, OrderingKey(root.player, root.opponent, square));
  }
  // Each shallower pass fills the table with best moves that order the next one.
  for (int depth = 1; depth <= request_.rootDepth && !stopped_; ++depth) {
    const RootChoice choice = SearchRoot(root, order, depth);
    if (stopped_) break;
    result.square = choice.square;
    result.score = choice.score;
    MoveList reordered;
    for (int i = 0; i < order.count(); ++i) {
      const int square = order.TakeBest();
      reordered.Add(square, square == choice.square ? -kInfinity : i);
    }
    order = reordered;
  }
  result.nodes = nodes_;
  return result;
}

SearchRun::RootChoice SearchRun::SearchRoot(const BitPosition& root, MoveList rootOrder,
                                            int depth) {
  RootChoice best{-1, -kInfinity};
  for (int i = 0, count = rootOrder.count(); i < count; ++i) {
    const int square = rootOrder.TakeBest();
    const BitPosition child = PlayMove(root, square);
    if (best.square < 0) {
      best = {square,
              -Negamax(child.player, child.opponent, depth - 1, true, -kInfinity, kInfinity)};
      continue;
    }
    // Does this move beat the best so far? A tie goes to the move the reference tries later.
    const int needed = TieOrder(square) > TieOrder(best.square) ? best.score : best.score + 1;
    const int bound =
        -Negamax(child.player, child.opponent, depth - 1, true, -needed, -(needed - 1));
    if (stopped_) return best;
    if (bound >= needed) {
      best = {square,
              -Negamax(child.player, child.opponent, depth - 1, true, -kInfinity, -(needed - 1))};
    }
  }
  return best;
}

int SearchRun::Negamax(Bitboard player, Bitboard opponent, int depth, bool mayPass, int alpha,
                       int beta) {
  ++nodes_;
  if (CheckStop()) return 0;
  if (depth == 0) return evaluator_.ScoreForMover(player, opponent);
  const Bitboard moves = LegalMoves(player, opponent);
  if (moves == 0) {
    // A second pass in a row is a leaf like any other, not a finished game.
    if (!mayPass) return evaluator_.ScoreForMover(player, opponent);
    return -Negamax(opponent, player, depth - 1, false, -beta, -alpha);
  }
  if (depth == 1) return SearchLeafParent(player, opponent, moves, beta);

  int tableSquare = TranspositionTable::kNoSquare;
  if (const TranspositionTable::Entry* entry = table_.Find(player, opponent, depth)) {
    if (entry->lower >= beta) return entry->lower;
    if (entry->upper <= alpha) return entry->upper;
    if (entry->lower == entry->upper) return entry->lower;
    tableSquare = entry->bestSquare;
  } else {
    tableSquare = table_.BestSquare(player, opponent);
  }

  MoveList list;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    int key = 0;
    if (square == tableSquare) {
      key = -kInfinity;
    } else if (depth >= kMinOrderingDepth) {
      key = OrderingKey(player, opponent, square);
    }
    list.Add(square, key);
  }

  const int originalAlpha = alpha;
  int best = -kInfinity;
  int bestSquare = TranspositionTable::kNoSquare;
  for (int i = 0, count = list.count(); i < count; ++i) {
    const int square = list.TakeBest();
    const Bitboard flipped = Flips(player, opponent, square);
    const Bitboard childPlayer = opponent ^ flipped;
    const Bitboard childOpponent = player | flipped | SquareBit(square);
    int value = 0;
    if (i == 0) {
      value = -Negamax(childPlayer, childOpponent, depth - 1, true, -beta, -alpha);
    } else {
      value = -Negamax(childPlayer, childOpponent, depth - 1, true, -alpha - 1, -alpha);
      if (value > alpha && value < beta) {
        value = -Negamax(childPlayer, childOpponent, depth - 1, true, -beta, -alpha);
      }
    }
    if (stopped_) return 0;
    if (value > best) {
      best = value;
      bestSquare = square;
      if (value > alpha) alpha = value;
      if (alpha >= beta) break;
    }
  }
  const int lower = best > originalAlpha ? best : -kInfinity;
  const int upper = best < beta ? best : kInfinity;
  table_.Store(player, opponent, depth, lower, upper, bestSquare);
  return best;
}

// A node one ply above the leaves: every reply is scored by the evaluation directly.
int SearchRun::SearchLeafParent(Bitboard player, Bitboard opponent, Bitboard moves, int beta) {
  int best = -kInfinity;
  for (Bitboard rest = moves; rest != 0; rest &= rest - 1) {
    const int square = FirstSquare(rest);
    const Bitboard flipped = Flips(player, opponent, square);
    ++nodes_;
    const int value =
        -evaluator_.ScoreForMover(opponent ^ flipped, player | flipped | SquareBit(square));
    if (value > best) {
      best = value;
      if (best >= beta) break;
    }
  }
  return best;
}

// Fewest replies for the opponent first; among those, the better squares.
int SearchRun::OrderingKey(Bitboard player, Bitboard opponent, int square) const {
  const Bitboard flipped = Flips(player, opponent, square);
  const Bitboard replies = LegalMoves(opponent ^ flipped, player | flipped | SquareBit(square));
  return 16 * PopCount(replies) - squareWeights[BoardIndexOfSquare(square)];
}

}  // namespace

FastSearch::FastSearch() : table_(std::make_unique<TranspositionTable>(kTableLog2Buckets)) {}

SearchResult FastSearch::Search(const SearchRequest& request, const std::atomic<bool>& stop) {
  table_->NewSearch();
  SearchRun run(request, *table_, stop);
  return run.Run();
}

}  // namespace reversi
