// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parked_thread.h"

#include <utility>

#include "engine/thread_start.h"

namespace reversi {

ParkedThread::~ParkedThread() {
  Stop();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool ParkedThread::Run(Job job) {
  Wait();
  stop_.store(false);
  if (!thread_.joinable()) thread_ = StartThreadOrNone([this] { Park(); });
  if (!thread_.joinable()) {
    job(stop_);
    return false;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    job_ = std::move(job);
    running_ = true;
  }
  changed_.notify_all();
  busy_ = true;
  return true;
}

void ParkedThread::Stop() {
  stop_.store(true);
  Wait();
}

void ParkedThread::Wait() {
  if (!busy_) return;
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !running_; });
  busy_ = false;
}

void ParkedThread::Park() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return quit_ || job_ != nullptr; });
    if (job_ == nullptr) return;
    Job job = std::move(job_);
    job_ = nullptr;
    lock.unlock();
    job(stop_);
    // What the job holds goes before the owner hears that it has returned.
    job = nullptr;
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace reversi
