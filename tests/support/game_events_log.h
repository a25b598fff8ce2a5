// SPDX-License-Identifier: GPL-3.0-or-later
// The events a game told, written as short lines in order, for tests to compare:
// "new", "X d3 human" / "O c3 search" / "O a1 learned" / "O f4 book", "pass X",
// "over win 40-24", "back 2", "redo 2".
#pragma once

#include <cstddef>
#include <iterator>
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
  // An origin past the table (one added later) shows as "?", never a read past its end.
  static const char* OriginName(MoveOrigin origin) {
    static constexpr const char* kOrigins[] = {"human", "learned", "search", "book"};
    const auto index = static_cast<std::size_t>(origin);
    return index < std::size(kOrigins) ? kOrigins[index] : "?";
  }
};

}  // namespace reversi::testing
