// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transposition_table.h"

#include <algorithm>
#include <cassert>

namespace reversi {

TranspositionTable::TranspositionTable(int log2Buckets)
    : buckets_(std::size_t{1} << log2Buckets), shift_(64 - log2Buckets) {
  assert(log2Buckets > 0 && log2Buckets < 32);
  NewSearch();
}

void TranspositionTable::NewSearch() {
  ++generation_;
  // Generation 0 marks never-written entries; after a wrap-around old entries could look
  // current again, so they are wiped once every 65535 searches.
  if (generation_ == 0) {
    std::fill(buckets_.begin(), buckets_.end(), Bucket{});
    generation_ = 1;
  }
}

const TranspositionTable::Entry* TranspositionTable::Find(Bitboard player, Bitboard opponent,
                                                          int depth) const {
  const Entry* bucket = buckets_[BucketIndex(player, opponent)].entries;
  for (int i = 0; i < 2; ++i) {
    if (Current(bucket[i], player, opponent) && bucket[i].depth == depth) return &bucket[i];
  }
  return nullptr;
}

int TranspositionTable::BestSquare(Bitboard player, Bitboard opponent) const {
  const Entry* bucket = buckets_[BucketIndex(player, opponent)].entries;
  // The deeper entry's move is the better guess.
  int best = kNoSquare;
  int bestDepth = -1;
  for (int i = 0; i < 2; ++i) {
    if (Current(bucket[i], player, opponent) && bucket[i].bestSquare != kNoSquare &&
        bucket[i].depth > bestDepth) {
      best = bucket[i].bestSquare;
      bestDepth = bucket[i].depth;
    }
  }
  return best;
}

void TranspositionTable::Store(Bitboard player, Bitboard opponent, int depth, int lower, int upper,
                               int bestSquare) {
  Entry* bucket = buckets_[BucketIndex(player, opponent)].entries;
  Entry* target = nullptr;
  for (int i = 0; i < 2 && target == nullptr; ++i) {
    if (Current(bucket[i], player, opponent) && bucket[i].depth == depth) {
      // Both are true bounds of the same value: keep the tighter of each.
      lower = std::max(lower, static_cast<int>(bucket[i].lower));
      upper = std::min(upper, static_cast<int>(bucket[i].upper));
      target = &bucket[i];
    }
  }
  if (target == nullptr) {
    const bool firstIsStale = bucket[0].generation != generation_;
    target = firstIsStale || depth >= bucket[0].depth ? &bucket[0] : &bucket[1];
    // The deeper slot's old entry moves down rather than being lost.
    if (target == &bucket[0] && !firstIsStale) bucket[1] = bucket[0];
  }
  target->player = player;
  target->opponent = opponent;
  target->lower = static_cast<std::int16_t>(lower);
  target->upper = static_cast<std::int16_t>(upper);
  target->generation = generation_;
  target->depth = static_cast<std::uint8_t>(depth);
  target->bestSquare = static_cast<std::uint8_t>(bestSquare);
}

}  // namespace reversi
