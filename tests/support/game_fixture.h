// SPDX-License-Identifier: GPL-3.0-or-later
// One headless game on a learning store in a temporary folder: the host answers the
// computer's searches with the reference search (a test may answer them itself), and a
// log records the game's events.
#pragma once

#include <atomic>
#include <string_view>

#include "core/board_text.h"
#include "engine/reference_search.h"
#include "game/game.h"
#include "learning/learning_store.h"
#include "tests/support/fake_host.h"
#include "tests/support/game_events_log.h"
#include "tests/support/temp_dir.h"

namespace reversi::testing {

class GameFixture {
 public:
  GameFixture() : store(dir.path() / "headwork"), game(host, store) {
    host.Attach(game);
    game.AddObserver(events);
    host.search = [this](const SearchRequest& request) {
      const std::atomic<bool> stop{false};
      return searcher.Search(request, stop).square;
    };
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
