#include "tools/interrupt_watch.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace reversi::cli {
namespace {

sigset_t InterruptOnly() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

InterruptWatch::InterruptWatch() {
  const sigset_t interrupt = InterruptOnly();
  pthread_sigmask(SIG_BLOCK, &interrupt, &oldMask_);
  watcher_ = std::thread([this, interrupt] {
    // Wakes now and then to see whether the work has finished without an interrupt.
    const timespec wake{0, 100 * 1000 * 1000};
    while (!done_.load()) {
      if (sigtimedwait(&interrupt, nullptr, &wake) == SIGINT) {
        interrupted_.store(true);
        return;
      }
    }
  });
}

InterruptWatch::~InterruptWatch() {
  done_.store(true);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
}

}  // namespace reversi::cli
