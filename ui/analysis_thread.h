// SPDX-License-Identifier: GPL-3.0-or-later
// One analysis at a time on a thread of its own, stopped by "set the flag, then wait".
#pragma once

#include <atomic>
#include <functional>

#include "engine/parked_thread.h"

namespace reversi::ui {

// Runs a job that watches a stop flag (a game review, the scores of a position) away from
// the UI thread, on a parked thread kept between jobs. The job hands its results back to
// the UI thread itself (a queued call to an object that outlives this one, or is this one's
// owner: the owner's destructor stops the job first, and Qt drops queued calls to a
// destroyed object).
class AnalysisThread {
 public:
  // Stops the job under way, then starts `job` with a fresh flag; when no thread can be
  // started the job runs on the caller's thread.
  void Start(std::function<void(const std::atomic<bool>&)> job);
  // Sets the flag and waits for the job to return; nothing runs afterwards.
  void Stop() { thread_.Stop(); }
  // A job has been started and not stopped since.
  bool running() const { return thread_.busy(); }

 private:
  ParkedThread thread_;
};

}  // namespace reversi::ui
