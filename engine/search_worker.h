// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one search at a time on a thread of its own, on its own copy of the position.
#pragma once

#include <functional>

#include "engine/parked_thread.h"
#include "engine/searcher.h"

namespace reversi {

// The thread that owns the game starts a search and carries on; the result comes back
// through a callback that runs on the worker thread, which the owner turns into a call
// on its own thread (a queued call in the window). The worker is a parked thread kept
// between searches. Every stop is "set the flag, then wait": Stop() returns only when the
// search has ended, and the destructor stops.
class SearchWorker {
 public:
  // Called once the search has ended, unless it was stopped before its end: on the worker
  // thread, or on the caller's when no thread could be started.
  using ResultCallback = std::function<void(const SearchResult&)>;

  explicit SearchWorker(Searcher& searcher) : searcher_(searcher) {}

  // Starts a search of the request; waits for a previous search first. Returns false when
  // no thread could be started: the search has then run on the caller's thread, and the
  // callback with it, before the return.
  bool Start(const SearchRequest& request, ResultCallback onResult);
  // Sets the stop flag and waits for the search; the callback of a stopped search never runs.
  void Stop() { thread_.Stop(); }
  // Waits for a search whose result has arrived.
  void Join() { thread_.Wait(); }
  // A search has been started and not waited for yet; it may already have ended.
  bool running() const { return thread_.busy(); }

 private:
  Searcher& searcher_;
  ParkedThread thread_;
};

}  // namespace reversi
