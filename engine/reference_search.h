// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search exactly as the game has always played it: a fixed-depth
// minimax over the position with a one-level alpha-beta cut-off. Every faster search
// must choose the same square as this one, so it stays literal and is the oracle.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/board.h"
#include "engine/evaluation.h"
#include "engine/searcher.h"

namespace reversi {

// One search in progress: its own copy of the position and the fixed context that the
// evaluation reads. AlphaBeta makes and takes back moves on the copy with the board's own
// move operations, so the copy is as it was whenever a call returns. Tests drive
// AlphaBeta on positions they build to check each rule of the search on its own.
class ReferenceAlphaBeta {
 public:
  // `stop` may be null for a search that is never stopped.
  ReferenceAlphaBeta(const SearchRequest& request, const std::atomic<bool>* stop);

  // maximising: nonzero where the computer is to move. depth: plies still to search; the
  // node whose depth equals the request's rootDepth is the root, which returns the chosen
  // square number, or kNoMove when it has no legal move. mayPass: zero right after a pass.
  // Elsewhere the result is a score from the computer's side.
  int AlphaBeta(int maximising, int depth, int mayPass, int alpha, int beta);

  const Board& board() const { return board_; }
  // Calls of AlphaBeta so far, the root's included.
  std::uint64_t nodes() const { return nodes_; }
  // The best score of the root's last return with a move (its alpha).
  int rootScore() const { return rootScore_; }
  bool stopped() const { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }

 private:
  Board board_;
  EvaluationContext context_;
  int rootDepth_;
  const std::atomic<bool>* stop_;
  std::uint64_t nodes_ = 0;
  int rootScore_ = 0;
};

// The reference search behind the Searcher interface. It keeps no state between
// searches, so one object may serve searches on any thread, one at a time or not.
class ReferenceSearch : public Searcher {
 public:
  // The square of a stopped search is kNoMove.
  using Searcher::Search;
  SearchResult Search(const SearchRequest& request, const std::atomic<bool>& stop) override;
};

}  // namespace reversi
