// SPDX-License-Identifier: GPL-3.0-or-later
// The record of finished games as an observer of the game: one line per finished game, in
// the order the games end, and nothing written through a link put in the file's place.
#include "game/finished_games_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/transcript.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/scripted_moves.h"

namespace reversi::testing {
namespace {

class FinishedGamesRecordTest : public ::testing::Test, protected GameFixture {
 protected:
  FinishedGamesRecordTest() {
    host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
    game.AddObserver(record);
  }

  // Plays a whole game as black, opening on `first`, then both sides taking their first
  // legal square; the line it should leave in the record.
  std::string PlayWholeGame(std::string_view first = "d3") {
    game.NewGameAsBlack();
    Click(first);
    for (int click = 0; click < kSquares && game.state().gameActive; ++click)
      game.OnSquareClicked(FirstLegalSquare(game.state().board));
    EXPECT_FALSE(game.state().gameActive);
    const Board& board = game.state().board;
    return FinishedGameLine(game.moves(), board.CountDiscs(kBlack), board.CountDiscs(kWhite));
  }

  std::filesystem::path file = dir.path() / "games.txt";
  FinishedGamesRecord record{game, file};
};

TEST_F(FinishedGamesRecordTest, EachFinishedGameAddsItsLineWhenItEnds) {
  game.NewGameAsBlack();
  Click("d3");
  EXPECT_FALSE(std::filesystem::exists(file)) << "a game still on is not recorded";
  const std::string first = PlayWholeGame();
  EXPECT_TRUE(record.lastGameKept());
  EXPECT_EQ(ReadBytes(file), first);
  const std::string second = PlayWholeGame("f5");
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadBytes(file), first + second);
}

TEST_F(FinishedGamesRecordTest, ALinkInTheFilesPlaceIsNotWrittenThrough) {
  const std::filesystem::path target = dir.path() / "elsewhere.txt";
  WriteBytes(target, "kept\n");
  std::filesystem::create_symlink(target, file);
  PlayWholeGame();
  EXPECT_FALSE(record.lastGameKept());
  EXPECT_EQ(ReadBytes(target), "kept\n");
  // The next game tries again and is kept once the file is usable.
  std::filesystem::remove(file);
  const std::string line = PlayWholeGame();
  EXPECT_TRUE(record.lastGameKept());
  EXPECT_EQ(ReadBytes(file), line);
}

}  // namespace
}  // namespace reversi::testing
