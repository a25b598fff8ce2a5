// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search behind one small interface: a copy of the position and the
// settings in, a square out. The turn logic does not know which search runs.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/search_request.h"

namespace reversi {

struct SearchResult {
  // The chosen square number, or kNoMove when the computer has no legal move.
  int square = kNoMove;
  // The root's score for that square (meaningless without a move).
  int score = 0;
  std::uint64_t nodes = 0;
};

class Searcher {
 public:
  virtual ~Searcher() = default;
  // Searches request.board, with the computer to move. Returns promptly once `stop` is
  // set; the result of a stopped search is then not to be played.
  virtual SearchResult Search(const SearchRequest& request, const std::atomic<bool>& stop) = 0;
  // Searches to the end: nothing can stop it.
  SearchResult Search(const SearchRequest& request) {
    const std::atomic<bool> neverStop{false};
    return Search(request, neverStop);
  }
};

}  // namespace reversi

#include <memory>

namespace reversi {

// The search that the game plays with.
std::unique_ptr<Searcher> MakeGameSearcher();

}  // namespace reversi
