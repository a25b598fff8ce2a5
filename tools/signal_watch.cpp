// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/signal_watch.h"

#include <pthread.h>

#include <cstdlib>
#include <ctime>

namespace reversi::cli {

SignalWatch::SignalWatch(std::initializer_list<int> signals, std::function<void(int)> action) {
  sigemptyset(&watched_);
  for (const int signal : signals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      sigaddset(&watched_, signal);
    }
  }
  pthread_sigmask(SIG_BLOCK, &watched_, &oldMask_);
  watcher_ = std::thread([this, action = std::move(action)] {
    // Wakes now and then to see whether the work has finished without a signal.
    const timespec wake{0, 100 * 1000 * 1000};
    while (!done_.load()) {
      const int signal = sigtimedwait(&watched_, nullptr, &wake);
      if (signal > 0) {
        action(signal);
        return;
      }
    }
  });
}

SignalWatch::~SignalWatch() {
  done_.store(true);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
}

void DieBySignal(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace reversi::cli
