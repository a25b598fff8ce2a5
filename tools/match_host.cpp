// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_host.h"

#include <cstdio>

namespace reversi::cli {

// Registering as an observer routes the game's new-game, move, pass and game-over events into this
// host's record.
void MatchHost::Attach(Game& game) {
  SynchronousHost::Attach(game);
  game.AddObserver(*this);
}

void MatchHost::ShowNotice(const std::string& text) {
  std::fprintf(stderr, "reversi-cli: %s\n", text.c_str());
}

// Queued squares are handed out front first, and answeredFromOpening_ is set on every request so
// that the move played next can be marked.
int MatchHost::Answer(const SearchRequest& request) {
  if (openingAnswers_.empty()) {
    answeredFromOpening_ = false;
    return SynchronousHost::Answer(request);
  }
  const int square = openingAnswers_.front();
  openingAnswers_.pop_front();
  answeredFromOpening_ = true;
  return square;
}

void MatchHost::OnNewGame() {
  plies_.clear();
  humanResult_.reset();
}

// Only a move with search origin can be an opening answer.
void MatchHost::OnMovePlayed(const MovePlayed& move) {
  const bool opening = move.origin == MoveOrigin::kSearch && answeredFromOpening_;
  plies_.push_back(Ply{move.colour, move.square, move.origin, opening});
}

// A pass is recorded as the search's if it is the computer's and as the human's otherwise, and
// never as an opening move.
void MatchHost::OnPass(int colour) {
  const bool computer = colour == game().state().ComputerColour();
  plies_.push_back(
      Ply{colour, kNoMove, computer ? MoveOrigin::kSearch : MoveOrigin::kHuman, false});
}

}  // namespace reversi::cli
