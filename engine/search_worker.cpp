// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search_worker.h"

#include <utility>

#include "engine/thread_start.h"

namespace reversi {

SearchWorker::SearchWorker(Searcher& searcher) : searcher_(searcher) {}

SearchWorker::~SearchWorker() {
  Stop();
}

bool SearchWorker::Start(const SearchRequest& request, ResultCallback onResult) {
  Join();
  stop_.store(false);
  // The request is copied into the thread: the owner may change its game meanwhile.
  thread_ = StartThreadOrNone([this, request, callback = std::move(onResult)] {
    const SearchResult result = searcher_.Search(request, stop_);
    if (!stop_.load()) callback(result);
  });
  return thread_.joinable();
}

void SearchWorker::Stop() {
  stop_.store(true);
  Join();
}

void SearchWorker::Join() {
  if (thread_.joinable()) thread_.join();
}

bool SearchWorker::running() const {
  return thread_.joinable();
}

}  // namespace reversi
