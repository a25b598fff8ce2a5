// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_table.h"

#include <algorithm>
#include <cassert>

namespace reversi {

// Holds a bucket's lock; the other thread holds it as briefly, so spinning is cheapest.
class EndgameTable::Lock {
 public:
  explicit Lock(const Bucket& bucket) : locked_(bucket.locked) {
    while (locked_.exchange(true, std::memory_order_acquire)) {
      while (locked_.load(std::memory_order_relaxed)) {
      }
    }
  }
  ~Lock() { locked_.store(false, std::memory_order_release); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::atomic<bool>& locked_;
};

EndgameTable::EndgameTable(int log2Buckets)
    : buckets_(std::make_unique<Bucket[]>(std::size_t{1} << log2Buckets)),
      size_(std::size_t{1} << log2Buckets),
      log2Buckets_(log2Buckets) {
  assert(log2Buckets > 0 && log2Buckets < 32);
  NewSearch();
}

void EndgameTable::NewSearch() {
  ++generation_;
  // Generation 0 marks never-written slots; after a wrap-around old slots could look
  // current again, so they are wiped once every 65535 solves.
  if (generation_ == 0) {
    const Slot blank;
    for (std::size_t i = 0; i < size_; ++i) {
      CopySlot(blank, buckets_[i].slots[0]);
      CopySlot(blank, buckets_[i].slots[1]);
    }
    generation_ = 1;
  }
}

void EndgameTable::CopySlot(const Slot& from, Slot& to) {
  to.player.store(from.player.load(std::memory_order_relaxed), std::memory_order_relaxed);
  to.opponent.store(from.opponent.load(std::memory_order_relaxed), std::memory_order_relaxed);
  to.generation = from.generation;
  to.depth = from.depth;
  to.entry = from.entry;
}

bool EndgameTable::Find(Bitboard player, Bitboard opponent, int depth, Entry& entry) const {
  const Bucket& bucket = buckets_[BucketIndex(player, opponent)];
  bool mayHold = false;
  for (const Slot& slot : bucket.slots) {
    mayHold = mayHold || (slot.player.load(std::memory_order_relaxed) == player &&
                          slot.opponent.load(std::memory_order_relaxed) == opponent);
  }
  if (!mayHold) return false;
  const Lock lock(bucket);
  for (const Slot& slot : bucket.slots) {
    if (Holds(slot, player, opponent, depth)) {
      entry = slot.entry;
      return true;
    }
  }
  return false;
}

void EndgameTable::Store(Bitboard player, Bitboard opponent, int depth, int lower, int upper,
                         int bestSquare) {
  Bucket& bucket = buckets_[BucketIndex(player, opponent)];
  const Lock lock(bucket);
  Slot* target = nullptr;
  for (Slot& slot : bucket.slots) {
    if (Holds(slot, player, opponent, depth)) {
      // Both are true bounds of the same value: keep the tighter of each.
      lower = std::max(lower, static_cast<int>(slot.entry.lower));
      upper = std::min(upper, static_cast<int>(slot.entry.upper));
      if (bestSquare == kNoMove) bestSquare = UnpackMove(slot.entry.bestSquare);
      target = &slot;
      break;
    }
  }
  if (target == nullptr) {
    Slot& first = bucket.slots[0];
    const bool firstIsStale = first.generation != generation_;
    // The first slot keeps the deeper solve; its old entry moves down rather than being lost.
    if (firstIsStale || depth >= first.depth) {
      if (!firstIsStale) CopySlot(first, bucket.slots[1]);
      target = &first;
    } else {
      target = &bucket.slots[1];
    }
  }
  target->player.store(player, std::memory_order_relaxed);
  target->opponent.store(opponent, std::memory_order_relaxed);
  target->generation = generation_;
  target->depth = static_cast<std::uint8_t>(depth);
  target->entry.lower = static_cast<std::int8_t>(std::clamp(lower, -127, 127));
  target->entry.upper = static_cast<std::int8_t>(std::clamp(upper, -127, 127));
  target->entry.bestSquare = PackMove(bestSquare);
}

}  // namespace reversi
