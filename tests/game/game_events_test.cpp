// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells its observers: every move with its colour, square and origin, the
// passes while the game is on, the end with its result, in the order they happen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/board_picture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scripted_moves.h"

namespace reversi {
namespace {

using Lines = std::vector<std::string>;
using reversi::testing::FirstLegalSquare;
using reversi::testing::GameFixture;
using reversi::testing::Picture;

class GameEventsTest : public ::testing::Test, protected GameFixture {};

TEST_F(GameEventsTest, MovesAreToldWithTheirOrigin) {
  host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
  game.NewGameAsBlack();
  Click("d3");
  // White's learned answer to e6 after d3 c3: the file the store reads for it.
  Board afterE6 = game.state().board;
  afterE6.Play(*ParseSquareName("e6"));
  std::ofstream(store.LearnedMovePath(afterE6, kWhite)) << "45\n";  // f6
  Click("e6");
  EXPECT_EQ(events.lines,
            (Lines{"new", "X d3 human", "O c3 search", "X e6 human", "O f6 learned"}));
  ASSERT_EQ(game.moves().size(), 4u);
  EXPECT_EQ(game.moves()[3].before, afterE6);
}

TEST_F(GameEventsTest, PassesOfBothSidesAreToldInPlayOrder) {
  struct Case {
    const char* name;
    const char* picture;
    int moveCount;
    int humanIsWhite;
    const char* click;
    Lines expected;
  };
  const Case cases[] = {
      {"the computer passes",
       ".X.XXOOO .XXXXXOO OXOOXOXO OXOOXXXX OOXXXOXX OXXXXXOX OXOXXXXX .XXXXX.X",
       55,
       1,
       "g8",
       {"O g8 human", "pass X"}},
      {"the human passes once",
       "OOOOOOO. OOOOOO.O OOOOOXXX OOXOXOXO OOOXOXXO OOXXXXXO OXOOOXX. XXXXXXX.",
       56,
       0,
       "h7",
       {"X h7 human", "O h8 search", "pass X", "O g2 search"}},
      {"the human passes twice, the last move ends the game",
       ".OOOOOOO OOOOXXOO OOOOOOOO OOOOOXXO XXXXOOXO XXXOXOOO .OXXOOOO .OXXXXX.",
       56,
       1,
       "a7",
       {"O a7 human", "X a8 search", "pass O", "X a1 search", "pass O", "X h8 search",
        "over loss 33-31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture fixture;
    fixture.SetUpPosition(Picture(c.picture), c.moveCount, c.humanIsWhite);
    fixture.Click(c.click);
    EXPECT_EQ(fixture.events.lines, c.expected);
  }
}

// The computer's e1 wipes out black: the game is over, and the passes that wind the
// computer's turn down afterwards are no part of it.
TEST_F(GameEventsTest, TheEndIsToldOnceAndNoPassAfterIt) {
  SetUpPosition(Picture("O.OX.... ........ ........ ........ ........ ........ ........ ........"),
                10, 0);
  Click("b1");
  EXPECT_EQ(events.lines, (Lines{"X b1 human", "O e1 search", "over loss 0-5"}));
  EXPECT_EQ(game.state().passCount, 1);  // counted as it always was
}

TEST_F(GameEventsTest, ARemovedObserverHearsNothingMore) {
  host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
  game.NewGameAsBlack();
  game.RemoveObserver(events);
  Click("d3");
  EXPECT_EQ(events.lines, (Lines{"new"}));
}

}  // namespace
}  // namespace reversi
