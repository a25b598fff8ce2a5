// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/synchronous_host.h"

#include <cassert>

namespace reversi {

void SynchronousHost::ScheduleComputerTurn() {
  assert(game_ != nullptr);
  game_->RunComputerTurn();
}

void SynchronousHost::RequestSearch(const SearchRequest& request) {
  assert(game_ != nullptr);
  const SearchResult result = searcher_.Search(request, neverStop_);
  ++searches_;
  nodes_ += result.nodes;
  game_->OnSearchResult(result.square);
}

}  // namespace reversi
