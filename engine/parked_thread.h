// SPDX-License-Identifier: GPL-3.0-or-later
// One thread kept for jobs that run one at a time, parked between them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace reversi {

// Runs jobs that watch a stop flag away from the thread that owns this, one at a time, on
// one thread started with the first job and parked on a condition variable between jobs:
// a search pays for no new thread. Every stop is "set the flag, then wait": Stop() returns
// only once the job has returned, and the destructor stops the job and joins the thread.
// When the system starts no thread, a job runs on the caller's thread inside Run, the
// one fallback for every job of this kind. All calls come from the owning thread.
class ParkedThread {
 public:
  using Job = std::function<void(const std::atomic<bool>& stop)>;

  ParkedThread() = default;
  ~ParkedThread();
  ParkedThread(const ParkedThread&) = delete;
  ParkedThread& operator=(const ParkedThread&) = delete;

  // Waits for the previous job, then hands `job` a fresh flag on the parked thread.
  // Returns false when no thread could be started: `job` has then run here, to its end.
  bool Run(Job job);
  // Sets the flag and waits for the job to return.
  void Stop();
  // Waits for the job to return.
  void Wait();
  // A job was handed to the thread and not waited for yet; it may have returned already.
  bool busy() const { return busy_; }

 private:
  void Park();

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  // Under mutex_: the job handed over and not taken yet; whether a job handed over has not
  // returned yet; whether the thread is to end.
  Job job_;
  bool running_ = false;
  bool quit_ = false;
  // The owner's own.
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace reversi
