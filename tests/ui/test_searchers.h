// SPDX-License-Identifier: GPL-3.0-or-later
// Small searches for driving the window in tests: quick and predictable, or one that
// thinks until it is told to stop.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/searcher.h"
#include "tests/support/scripted_moves.h"

namespace reversi::ui::testing {

// Plays the first legal square in square-number order; counts its searches.
class FirstLegalSquare : public Searcher {
 public:
  explicit FirstLegalSquare(std::atomic<int>* searches = nullptr) : searches_(searches) {}
  SearchResult Search(const SearchRequest& request, const std::atomic<bool>&) override {
    if (searches_ != nullptr) ++*searches_;
    SearchResult result;
    result.square = reversi::testing::FirstLegalSquare(request.board);
    return result;
  }

 private:
  std::atomic<int>* searches_;
};

// Thinks until the stop flag is set, like a deep search would; reports that it started
// and that it saw the stop.
class SearchUntilStopped : public Searcher {
 public:
  SearchUntilStopped(std::atomic<bool>& started, std::atomic<bool>& stopped)
      : started_(started), stopped_(stopped) {}
  SearchResult Search(const SearchRequest&, const std::atomic<bool>& stop) override {
    started_ = true;
    while (!stop)
      std::this_thread::yield();
    stopped_ = true;
    return SearchResult{};
  }

 private:
  std::atomic<bool>& started_;
  std::atomic<bool>& stopped_;
};

}  // namespace reversi::ui::testing
