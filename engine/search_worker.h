// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one search at a time on a thread of its own, on its own copy of the position.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/searcher.h"

namespace reversi {

// The thread that owns the game starts a search and carries on; the result comes back
// through a callback that runs on the worker thread, which the owner turns into a call
// on its own thread (a queued call in the window). Every stop is "set the flag, then
// join": Stop() returns only when the worker has ended, and the destructor stops.
class SearchWorker {
 public:
  // Called on the worker thread once the search has ended, unless it was stopped before
  // its end.
  using ResultCallback = std::function<void(const SearchResult&)>;

  explicit SearchWorker(Searcher& searcher);
  ~SearchWorker();
  SearchWorker(const SearchWorker&) = delete;
  SearchWorker& operator=(const SearchWorker&) = delete;

  // Starts a search of the request; joins a previous worker first. Returns false when no
  // thread could be started: the caller then searches on its own thread.
  bool Start(const SearchRequest& request, ResultCallback onResult);
  // Sets the stop flag and joins the worker; the callback of a stopped search never runs.
  void Stop();
  // Waits for a worker whose result has arrived.
  void Join();
  // A worker has been started and not joined yet; its search may already have ended.
  bool running() const;

 private:
  Searcher& searcher_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace reversi
