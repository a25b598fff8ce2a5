// A clean stop on Ctrl+C for a long command, without a signal handler or a global: SIGINT
// is blocked and a thread of the watch waits for it and sets a flag the work polls.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace reversi::cli {

// Blocks SIGINT in the calling thread, and so in every thread started after it, while the
// watch lives; the old signal mask comes back when it is destroyed. Make it before the
// work's threads.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  // Set once SIGINT has come.
  const std::atomic<bool>& interrupted() const { return interrupted_; }

 private:
  std::atomic<bool> interrupted_{false};
  std::atomic<bool> done_{false};
  sigset_t oldMask_;
  std::thread watcher_;
};

}  // namespace reversi::cli
