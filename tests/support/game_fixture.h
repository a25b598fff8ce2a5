// SPDX-License-Identifier: GPL-3.0-or-later
// One headless game on a learning store, the one fixture of every test that drives a game:
// the host answers the computer's searches at once (a test may answer them itself), a log
// records the game's events, and the human clicks squares by name or by a player's choice.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string_view>

#include "core/board_text.h"
#include "engine/reference_search.h"
#include "game/game.h"
#include "learning/learning_store.h"
#include "tests/support/fake_host.h"
#include "tests/support/game_events_log.h"
#include "tests/support/scripted_moves.h"
#include "tests/support/temp_dir.h"

namespace reversi::testing {

// How the host answers the computer's searches.
enum class ComputerPlays {
  // The reference search of the request: the computer plays as in the game.
  kReferenceSearch,
  // The first legal square in square-number order, without searching: quick, and the
  // same in every build.
  kFirstLegalSquare,
};

class GameFixture {
 public:
  // Picks the human's square in a position; kNoMove when it has none.
  using Player = int (*)(const Board&);

  // A game on headwork in a temporary folder of its own, the computer searching.
  GameFixture() : GameFixture({}, ComputerPlays::kReferenceSearch) {}
  // A game on the folder given, which other games may share; an empty path stands for
  // headwork in the fixture's own temporary folder.
  explicit GameFixture(const std::filesystem::path& headwork,
                       ComputerPlays computer = ComputerPlays::kFirstLegalSquare)
      : store(headwork.empty() ? dir.path() / "headwork" : headwork), game(host, store) {
    host.Attach(game);
    game.AddObserver(events);
    if (computer == ComputerPlays::kFirstLegalSquare) {
      host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
    } else {
      host.search = [this](const SearchRequest& request) {
        const std::atomic<bool> stop{false};
        return searcher.Search(request, stop).square;
      };
    }
  }

  // An active game in `board` (its side to move set to the human) after moveCount moves.
  void SetUpPosition(const Board& board, int moveCount, int humanIsWhite) {
    GameState& state = game.mutable_state();
    state.board = board;
    state.board.whiteToMove = humanIsWhite;
    state.moveCount = moveCount;
    state.humanIsWhite = humanIsWhite;
    state.gameActive = true;
  }

  void Click(std::string_view square) { game.OnSquareClicked(ParseSquareName(square).value()); }

  // One click of the square that the player picks; the computer answers at once.
  ::testing::AssertionResult Click(Player human) {
    if (game.state().gameActive != 1) return ::testing::AssertionFailure() << "no game";
    const int square = human(game.state().board);
    if (!IsSquareNumber(square)) return ::testing::AssertionFailure() << "no legal square";
    game.OnSquareClicked(square);
    return ::testing::AssertionSuccess();
  }

  // Clicks until the game is over.
  void PlayOut(Player human) {
    for (int clicks = 0; game.state().gameActive == 1; ++clicks) {
      ASSERT_LT(clicks, 64);
      ASSERT_TRUE(Click(human));
    }
  }

  int At(std::string_view square) const {
    return game.state().board.cells[BoardIndexOfSquare(ParseSquareName(square).value())];
  }

  TempDir dir;
  ReferenceSearch searcher;
  FakeHost host;
  LearningStore store;
  Game game;
  GameEventsLog events;
};

}  // namespace reversi::testing
