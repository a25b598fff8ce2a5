// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_host.h"

#include <cassert>

namespace reversi::cli {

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
    answered_ = MoveSource::kOpening;
  } else {
    square = searcher_.Search(request, neverStop_).square;
    answered_ = MoveSource::kSearch;
  }
  game_->OnSearchResult(square);
}

void MatchHost::Repaint() {
  assert(game_ != nullptr);
  const GameState& state = game_->state();
  if (state.moveCount == 0) {
    // A new game: the start position.
    plies_.clear();
    results_.clear();
  } else if (state.moveCount == seenMoveCount_ + 1) {
    for (int square = 0; square < kSquares; ++square) {
      const int x = square % 8;
      const int y = square / 8;
      if (seen_.At(x, y) != kEmpty || state.board.At(x, y) == kEmpty) continue;
      const int colour = state.board.At(x, y);
      const bool computer = colour == state.ComputerColour();
      Record(colour, square,
             computer ? answered_.value_or(MoveSource::kLearned) : MoveSource::kOpponent);
    }
  } else if (state.moveCount == seenMoveCount_ && state.board.whiteToMove != seen_.whiteToMove) {
    // The computer found no move and passed.
    Record(seen_.MoverColour(), kPassSquare, MoveSource::kSearch);
  }
  answered_.reset();
  seen_ = state.board;
  seenMoveCount_ = state.moveCount;
}

void MatchHost::Record(int colour, int square, MoveSource source) {
  // A side that moves twice in a row: the other side passed in between (the human, whose
  // passes the computer's turn handles without a repaint).
  const int expected = plies_.empty() ? kBlack : -plies_.back().colour;
  if (colour != expected) plies_.push_back(Ply{expected, kPassSquare, MoveSource::kOpponent});
  plies_.push_back(Ply{colour, square, source});
}

}  // namespace reversi::cli
