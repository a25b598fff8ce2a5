// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/helper_pool.h"

#include <algorithm>

#include "engine/thread_start.h"

namespace reversi {

int MachineThreads() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool SharedWork::Below(const SharedWork& other) const {
  for (const SharedWork* work = parent_; work != nullptr; work = work->parent_) {
    if (work == &other) return true;
  }
  return false;
}

HelperPool::HelperPool(int threads) {
  // Room made first: a helper once started is never held by a thread object that an
  // exception could destroy unjoined.
  helpers_.reserve(static_cast<std::size_t>(std::max(threads - 1, 0)));
  for (int i = 1; i < threads; ++i) {
    std::thread helper = StartThreadOrNone([this] { Park(); });
    if (!helper.joinable()) break;
    helpers_.push_back(std::move(helper));
  }
  // Every helper parked: the first split already finds them.
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] {
    return idle_.load(std::memory_order_relaxed) == static_cast<int>(helpers_.size());
  });
}

HelperPool::~HelperPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  for (std::thread& helper : helpers_)
    helper.join();
}

int HelperPool::ThisThread() const {
  // Filled before any work is offered, never changed after.
  const std::thread::id self = std::this_thread::get_id();
  for (std::size_t i = 0; i < helpers_.size(); ++i) {
    if (helpers_[i].get_id() == self) return static_cast<int>(i) + 1;
  }
  return 0;
}

void HelperPool::Park() {
  std::unique_lock<std::mutex> lock(mutex_);
  bool announced = false;
  while (!quit_) {
    if (SharedWork* work = FindWork(nullptr)) {
      HelpWith(*work, lock);
      continue;
    }
    idle_.fetch_add(1, std::memory_order_relaxed);
    if (!announced) {
      // The constructor waits for this.
      announced = true;
      changed_.notify_all();
    }
    changed_.wait(lock);
    idle_.fetch_sub(1, std::memory_order_relaxed);
  }
}

void HelperPool::Share(SharedWork& work) {
  std::unique_lock<std::mutex> lock(mutex_);
  offered_.push_back(&work);
  ++work.threadsInside_;
  lock.unlock();
  changed_.notify_all();
  work.Help();
  lock.lock();
  // Nothing is left to take: no one else may join.
  std::erase(offered_, &work);
  --work.threadsInside_;
  while (work.threadsInside_ > 0) {
    if (SharedWork* below = FindWork(&work)) {
      HelpWith(*below, lock);
      continue;
    }
    idle_.fetch_add(1, std::memory_order_relaxed);
    changed_.wait(lock);
    idle_.fetch_sub(1, std::memory_order_relaxed);
  }
}

SharedWork* HelperPool::FindWork(const SharedWork* below) const {
  // The oldest first: it lies highest in the tree, where the pieces are biggest.
  for (SharedWork* work : offered_) {
    if ((below == nullptr || work->Below(*below)) && work->HasWork()) return work;
  }
  return nullptr;
}

void HelperPool::HelpWith(SharedWork& work, std::unique_lock<std::mutex>& lock) {
  ++work.threadsInside_;
  lock.unlock();
  work.Help();
  lock.lock();
  // The owner may be waiting for the last thread to leave.
  if (--work.threadsInside_ == 0) changed_.notify_all();
}

}  // namespace reversi
