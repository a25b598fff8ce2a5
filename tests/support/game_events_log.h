// SPDX-License-Identifier: GPL-3.0-or-later
// The events a game told, written as short lines in order, for tests to compare:
// "new", "X d3 human" / "O c3 search" / "O a1 learned" / "O f4 book", "pass X",
// "over win 40-24", "back 2", "redo 2".
#pragma once

#include <string>
#include <vector>

#include "core/board_text.h"
#include "game/game_events.h"

namespace reversi::testing {

class GameEventsLog : public GameObserver {
 public:
  std::vector<std::string> lines;

  void OnNewGame() override { lines.push_back("new"); }
  void OnMovePlayed(const MovePlayed& move) override {
    lines.push_back(Colour(move.colour) + " " + SquareName(move.square) + " " +
                    OriginName(move.origin));
  }
  void OnPass(int colour) override { lines.push_back("pass " + Colour(colour)); }
  void OnGameOver(const GameOver& over) override {
    static constexpr const char* kResults[] = {"win", "loss", "draw"};
    lines.push_back(std::string("over ") + kResults[static_cast<int>(over.result)] + " " +
                    std::to_string(over.blackDiscs) + "-" + std::to_string(over.whiteDiscs));
  }
  void OnTakeBack(int movesTakenBack) override {
    lines.push_back("back " + std::to_string(movesTakenBack));
  }
  void OnRedo(int movesRedone) override { lines.push_back("redo " + std::to_string(movesRedone)); }

 private:
  static std::string Colour(int colour) { return colour == kBlack ? "X" : "O"; }
  // A switch, not a table: an origin added later is a compiler warning, never a read past
  // the table's end.
  static const char* OriginName(MoveOrigin origin) {
    switch (origin) {
      case MoveOrigin::kHuman:
        return "human";
      case MoveOrigin::kLearned:
        return "learned";
      case MoveOrigin::kSearch:
        return "search";
      case MoveOrigin::kResultsBook:
        return "book";
    }
    return "?";
  }
};

}  // namespace reversi::testing
