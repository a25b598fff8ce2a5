// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_host.h"

#include <cstdio>

namespace reversi::cli {

void MatchHost::Attach(Game& game) {
  SynchronousHost::Attach(game);
  game.AddObserver(*this);
}

void MatchHost::ShowNotice(const std::string& text) {
  std::fprintf(stderr, "reversi-cli: %s\n", text.c_str());
}

int MatchHost::Answer(const SearchRequest& request) {
  if (openingAnswers_.empty()) {
    answered_ = MoveSource::kSearch;
    return SynchronousHost::Answer(request);
  }
  const int square = openingAnswers_.front();
  openingAnswers_.pop_front();
  answered_ = MoveSource::kOpening;
  return square;
}

void MatchHost::OnNewGame() {
  plies_.clear();
  results_.clear();
}

void MatchHost::OnMovePlayed(const MovePlayed& move) {
  MoveSource source = MoveSource::kOpponent;
  if (move.origin == MoveOrigin::kLearned) source = MoveSource::kLearned;
  if (move.origin == MoveOrigin::kResultsBook) source = MoveSource::kResultsBook;
  if (move.origin == MoveOrigin::kSearch) source = answered_;
  plies_.push_back(Ply{move.colour, move.square, source});
}

void MatchHost::OnPass(int colour) {
  const bool computer = colour == game().state().ComputerColour();
  plies_.push_back(
      Ply{colour, kPassSquare, computer ? MoveSource::kSearch : MoveSource::kOpponent});
}

}  // namespace reversi::cli
