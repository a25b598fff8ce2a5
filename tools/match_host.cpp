// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_host.h"

#include <cassert>
#include <cstdio>

namespace reversi::cli {

void MatchHost::Attach(Game& game) {
  game_ = &game;
  game.AddObserver(*this);
}

void MatchHost::ShowNotice(const std::string& text) {
  std::fprintf(stderr, "reversi-cli: %s\n", text.c_str());
}

void MatchHost::ScheduleComputerTurn() {
  assert(game_ != nullptr);
  game_->RunComputerTurn();
}

void MatchHost::RequestSearch(const SearchRequest& request) {
  assert(game_ != nullptr);
  int square = kNoMove;
  if (!openingAnswers_.empty()) {
    square = openingAnswers_.front();
    openingAnswers_.pop_front();
    answeredFromOpening_ = true;
  } else {
    square = searcher_.Search(request, neverStop_).square;
    answeredFromOpening_ = false;
  }
  game_->OnSearchResult(square);
}

void MatchHost::OnNewGame() {
  plies_.clear();
  humanResult_.reset();
}

void MatchHost::OnMovePlayed(const MovePlayed& move) {
  const bool opening = move.origin == MoveOrigin::kSearch && answeredFromOpening_;
  plies_.push_back(Ply{move.colour, move.square, move.origin, opening});
}

void MatchHost::OnPass(int colour) {
  assert(game_ != nullptr);
  const bool computer = colour == game_->state().ComputerColour();
  plies_.push_back(
      Ply{colour, kNoMove, computer ? MoveOrigin::kSearch : MoveOrigin::kHuman, false});
}

}  // namespace reversi::cli
