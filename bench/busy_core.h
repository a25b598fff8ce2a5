// SPDX-License-Identifier: GPL-3.0-or-later
// A thread that keeps one core busy while a benchmark measures, as another program on a
// player's desktop would.
#pragma once

#include <atomic>
#include <thread>

namespace reversi::bench {

class BusyCore {
 public:
  BusyCore()
      : spinner_([this] {
          while (!done_.load(std::memory_order_relaxed)) {
            spins_.fetch_add(1, std::memory_order_relaxed);
          }
        }) {}
  ~BusyCore() {
    done_ = true;
    spinner_.join();
  }
  BusyCore(const BusyCore&) = delete;
  BusyCore& operator=(const BusyCore&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::atomic<unsigned long long> spins_{0};
  std::thread spinner_;
};

}  // namespace reversi::bench
