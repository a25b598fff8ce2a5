// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the positions that a game shows, one repaint after another, and says when a
// repaint shows something that no legal move could have made. It relies only on the
// board's rules, not on the game's turn logic, so it catches a move played on an occupied
// or illegal square whatever chose it (a learned-move file, the search, a click).
#pragma once

#include <optional>
#include <string>

#include "game/game_state.h"

namespace reversi::testing {

class MoveAudit {
 public:
  // Forgets the last position, for a test that sets up a position of its own.
  void Forget() { last_.reset(); }

  // Checks the state shown by one repaint against the one before it: the same discs and
  // move count (a pass, an option toggle), a new game's start, or exactly one legal move.
  std::optional<std::string> Observe(const GameState& state) {
    const std::optional<std::string> fault = Compare(state);
    last_ = Shown{state.board, state.moveCount};
    if (fault) ++faults_;
    return fault;
  }

  int faults() const { return faults_; }
  int movesSeen() const { return movesSeen_; }

 private:
  struct Shown {
    Board board;
    int moveCount;
  };

  std::optional<std::string> Compare(const GameState& state) {
    const Board& now = state.board;
    const int discs = now.CountDiscs(kBlack) + now.CountDiscs(kWhite);
    if (discs != state.moveCount + 4) {
      return std::to_string(discs) + " discs at move count " + std::to_string(state.moveCount);
    }
    Board start;
    start.SetStartPosition();
    if (!last_ || (state.moveCount == 0 && now.cells == start.cells)) return std::nullopt;
    if (state.moveCount == last_->moveCount) {
      if (now.cells == last_->board.cells) return std::nullopt;
      return std::string("the discs changed without a move");
    }
    if (state.moveCount != last_->moveCount + 1) {
      return "the move count went from " + std::to_string(last_->moveCount) + " to " +
             std::to_string(state.moveCount);
    }
    // The one square that was empty and is taken now is the move; its colour the mover's.
    int placed = -1;
    for (int square = 0; square < kSquares; ++square) {
      const int index = BoardIndexOfSquare(square);
      if (last_->board.cells[index] != kEmpty || now.cells[index] == kEmpty) continue;
      if (placed >= 0) return std::string("two discs were placed in one move");
      placed = square;
    }
    if (placed < 0) return std::string("a move placed no disc");
    Board before = last_->board;
    const int mover = now.cells[BoardIndexOfSquare(placed)];
    before.whiteToMove = mover == kWhite ? 1 : 0;
    if (!before.IsLegalSquare(placed)) {
      return "square " + std::to_string(placed) + " was not a legal move";
    }
    before.Play(placed);
    if (before.cells != now.cells) {
      return "the discs after square " + std::to_string(placed) + " are not the ones it flips";
    }
    ++movesSeen_;
    return std::nullopt;
  }

  std::optional<Shown> last_;
  int faults_ = 0;
  int movesSeen_ = 0;
};

}  // namespace reversi::testing
