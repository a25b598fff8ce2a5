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
  game_->OnSearchResult(Answer(request));
}

int SynchronousHost::Answer(const SearchRequest& request) {
  const SearchResult result = searcher_.Search(request);
  ++searches_;
  nodes_ += result.nodes;
  return result.square;
}

Game& SynchronousHost::game() const {
  assert(game_ != nullptr);
  return *game_;
}

}  // namespace reversi
