// SPDX-License-Identifier: GPL-3.0-or-later
// Signals taken without a handler or a global: they are blocked, and a thread of the watch
// waits for them and runs an action. Used for a clean stop on Ctrl+C (solve) and to take an
// engine's process group down with the match (match).
#pragma once

#include <signal.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <thread>

namespace reversi::cli {

// Blocks the signals in the calling thread, and so in every thread started after it, while
// the watch lives, and runs `action` on the watch's thread when one of them comes (once).
// A signal that the process ignores (as a background job ignores SIGINT) stays ignored.
// The old signal mask comes back when the watch is destroyed. Make it before the work's
// threads.
class SignalWatch {
 public:
  SignalWatch(std::initializer_list<int> signals, std::function<void(int)> action);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

 private:
  sigset_t watched_;
  sigset_t oldMask_;
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

// Ends the process by the signal as if it had never been watched: default action, raised
// on the calling thread.
[[noreturn]] void DieBySignal(int signal);

}  // namespace reversi::cli
