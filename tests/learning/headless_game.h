// SPDX-License-Identifier: GPL-3.0-or-later
// A game on a learning store of its own, driven headless: the computer takes the first
// legal square without searching, and the human clicks the square a player picks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "game/game.h"
#include "learning/learning_store.h"
#include "tests/support/fake_host.h"
#include "tests/support/scripted_moves.h"

namespace reversi::testing {

class HeadlessGame {
 public:
  using Player = int (*)(const Board&);

  explicit HeadlessGame(const std::filesystem::path& directory)
      : store_(directory), game_(host_, store_) {
    host_.Attach(game_);
    host_.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
  }

  Game& game() { return game_; }
  LearningStore& store() { return store_; }
  const FakeHost& host() const { return host_; }

  // One click of the square that the player picks; the computer answers at once.
  ::testing::AssertionResult Click(Player human) {
    if (game_.state().gameActive != 1) return ::testing::AssertionFailure() << "no game";
    const int square = human(game_.state().board);
    if (!IsSquareNumber(square)) return ::testing::AssertionFailure() << "no legal square";
    game_.OnSquareClicked(square);
    return ::testing::AssertionSuccess();
  }

  // Clicks until the game is over.
  void PlayOut(Player human) {
    for (int clicks = 0; game_.state().gameActive == 1; ++clicks) {
      ASSERT_LT(clicks, 64);
      ASSERT_TRUE(Click(human));
    }
  }

 private:
  FakeHost host_;
  LearningStore store_;
  Game game_;
};

}  // namespace reversi::testing
