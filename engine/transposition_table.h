// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds on search values of positions already searched, for one search at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bitboard.h"

namespace reversi {

// A search value depends on the discs, the remaining depth, and what is fixed for the
// whole search (the scoring regime and the computer's colour). The side to move's colour
// does not enter the value (see BitboardEvaluator), and the pass flag matters only at a
// node without a move, which is never stored. So an entry is keyed by both disc sets in
// full (no hash collision can mix two positions) and the exact remaining depth, and each
// search starts a new generation: entries of earlier searches count as empty, which
// clears the table without touching its memory.
//
// Each bucket holds two entries: one kept for the deeper search, one always replaced.
class TranspositionTable {
 public:
  struct Entry {
    Bitboard player = 0;
    Bitboard opponent = 0;
    std::int16_t lower = 0;
    std::int16_t upper = 0;
    std::uint16_t generation = 0;
    std::uint8_t depth = 0;
    // The move that was best or caused the cut-off; kNoSquare when none is known.
    std::uint8_t bestSquare = 0;
  };
  static constexpr std::uint8_t kNoSquare = 0xFF;

  // A table of 2^log2Buckets buckets of two entries.
  explicit TranspositionTable(int log2Buckets);

  // Forgets everything stored by earlier searches.
  void NewSearch();

  // The entry for exactly these discs and depth, or nullptr.
  const Entry* Find(Bitboard player, Bitboard opponent, int depth) const;
  // Asks the processor to bring the bucket of these discs into the cache, for a Find soon.
  void Prefetch(Bitboard player, Bitboard opponent) const {
    __builtin_prefetch(&buckets_[BucketIndex(player, opponent)]);
  }
  // The best move stored for these discs at any depth, or kNoSquare.
  int BestSquare(Bitboard player, Bitboard opponent) const;
  // Records lower <= value <= upper for these discs and depth, with the best move.
  void Store(Bitboard player, Bitboard opponent, int depth, int lower, int upper, int bestSquare);

 private:
  std::size_t BucketIndex(Bitboard player, Bitboard opponent) const {
    const Bitboard mixed = (player ^ (opponent * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(mixed >> shift_);
  }
  bool Current(const Entry& entry, Bitboard player, Bitboard opponent) const {
    return entry.generation == generation_ && entry.player == player && entry.opponent == opponent;
  }

  // Two entries on one cache line: a probe costs at most one miss.
  struct alignas(64) Bucket {
    Entry entries[2];
  };

  std::vector<Bucket> buckets_;
  int shift_;
  std::uint16_t generation_ = 0;
};

}  // namespace reversi
