// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds on exact endgame values, shared by the threads of one endgame solve.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/bitboard.h"
#include "engine/disc_hash.h"
#include "engine/packed_move.h"

namespace reversi {

// Like TranspositionTable, an entry is keyed by both disc sets in full, so no collision can
// mix two positions, and by a depth key that fixes everything else the value depends on.
// Unlike it, two threads may read and write it at once: each bucket has a lock that is
// held for a few instructions, so every entry read is one that was written whole, and a
// value read is always true. A lookup reads the keys without the lock and takes it only
// when they match (most lookups find nothing), then checks them again under it.
class EndgameTable {
 public:
  struct Entry {
    std::int8_t lower = -127;
    std::int8_t upper = 127;
    // The move that was best or caused the cut-off (PackMove); kPackedNoMove when none is
    // known.
    std::uint8_t bestSquare = kPackedNoMove;
  };

  explicit EndgameTable(int log2Buckets);

  // Forgets everything stored by earlier solves.
  void NewSearch();
  // Starts loading the bucket of these discs, for a lookup a little later.
  void Prefetch(Bitboard player, Bitboard opponent) const {
    __builtin_prefetch(&buckets_[BucketIndex(player, opponent)]);
  }
  // The entry for exactly these discs and depth key; false when there is none.
  bool Find(Bitboard player, Bitboard opponent, int depth, Entry& entry) const;
  // Records lower <= value <= upper, with the best move.
  void Store(Bitboard player, Bitboard opponent, int depth, int lower, int upper, int bestSquare);

 private:
  struct Slot {
    // Written under the bucket's lock, read without it as well.
    std::atomic<Bitboard> player{0};
    std::atomic<Bitboard> opponent{0};
    std::uint16_t generation = 0;
    std::uint8_t depth = 0;
    Entry entry;
  };
  struct alignas(64) Bucket {
    Slot slots[2];
    mutable std::atomic<bool> locked{false};
  };
  class Lock;

  // Whether `slot` holds these discs and depth key now; under the bucket's lock.
  bool Holds(const Slot& slot, Bitboard player, Bitboard opponent, int depth) const {
    return slot.generation == generation_ && slot.depth == depth &&
           slot.player.load(std::memory_order_relaxed) == player &&
           slot.opponent.load(std::memory_order_relaxed) == opponent;
  }
  static void CopySlot(const Slot& from, Slot& to);

  std::size_t BucketIndex(Bitboard player, Bitboard opponent) const {
    return DiscHash(player, opponent, log2Buckets_);
  }

  std::unique_ptr<Bucket[]> buckets_;
  std::size_t size_;
  int log2Buckets_;
  std::uint16_t generation_ = 0;
};

}  // namespace reversi
