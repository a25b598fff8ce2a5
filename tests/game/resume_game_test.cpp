// SPDX-License-Identifier: GPL-3.0-or-later
// An interrupted game kept in its file and picked up again by a new game on the same
// folder: the rest of the game is played, logged and learned exactly as without the
// break. A file that is not such a game is set aside, never played.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/saved_game.h"
#include "game/saved_game_file.h"
#include "learning/game_log.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/scripted_moves.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::LastLegalSquare;
using reversi::testing::ReadBytes;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

std::map<std::string, std::string> Files(const std::filesystem::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// One window's life on a folder: the computer takes the first legal square.
using Session = reversi::testing::GameFixture;

// The human plays the last legal square until the game ends (or `humanMoves` are played).
void PlayOn(Game& game, int humanMoves = 64) {
  for (int n = 0; n < humanMoves && game.state().gameActive; ++n)
    game.OnSquareClicked(LastLegalSquare(game.state().board));
}

struct Cut {
  const char* name;
  int humanIsWhite;
  int humanMovesBefore;
  // The computer is cut off in the middle of its turn.
  bool duringComputerTurn;
};

class ResumeTest : public ::testing::TestWithParam<Cut> {};

// The whole game without a break, and the same game cut: both folders end byte for byte
// alike, learned files included, and the result is the same.
TEST_P(ResumeTest, LearnsWhatTheSameGameWithoutABreakLearns) {
  const Cut cut = GetParam();
  TempDir dir;
  const std::filesystem::path straightFolder = dir.path() / "straight";
  const std::filesystem::path brokenFolder = dir.path() / "broken";
  const std::filesystem::path file = InterruptedGameFile(brokenFolder);

  Session straight(straightFolder);
  cut.humanIsWhite ? straight.game.NewGameAsWhite() : straight.game.NewGameAsBlack();
  straight.game.SetLevel(7);
  PlayOn(straight.game);
  ASSERT_EQ(straight.game.state().gameActive, 0);

  {
    Session first(brokenFolder);
    cut.humanIsWhite ? first.game.NewGameAsWhite() : first.game.NewGameAsBlack();
    first.game.SetLevel(7);
    PlayOn(first.game, cut.humanMovesBefore);
    if (cut.duringComputerTurn) {
      first.host.runTurnsAtOnce = false;
      PlayOn(first.game, 1);
      ASSERT_TRUE(first.game.computerBusy());
    }
    const std::optional<SavedGame> saved = first.game.InterruptedGame();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(KeepInterruptedGame(file, *saved));
  }
  Session second(brokenFolder);
  EXPECT_EQ(second.game.settings().searchDepth, 5);  // a fresh window
  const LoadedGame loaded = LoadInterruptedGame(file);
  ASSERT_EQ(loaded.status, LoadedGame::Status::kLoaded);
  ASSERT_TRUE(second.game.ResumeGame(*loaded.game));
  EXPECT_EQ(second.game.settings().searchDepth, 7);
  EXPECT_EQ(second.events.lines.front(), "new");
  EXPECT_FALSE(second.game.computerBusy());
  EXPECT_TRUE(second.game.state().HumanToMove());
  PlayOn(second.game);
  ASSERT_EQ(second.game.state().gameActive, 0);
  EXPECT_EQ(second.host.results, straight.host.results);
  EXPECT_EQ(second.game.state().passCount, straight.game.state().passCount);
  const auto learned = Files(straightFolder);
  EXPECT_GT(learned.size(), 3u);
  EXPECT_EQ(Files(brokenFolder), learned);
}

INSTANTIATE_TEST_SUITE_P(Cuts, ResumeTest,
                         ::testing::Values(Cut{"BlackEarly", 0, 1, false},
                                           Cut{"BlackMidGame", 0, 12, false},
                                           Cut{"WhiteAfterTheOpeningMove", 1, 0, false},
                                           Cut{"WhiteMidGame", 1, 15, false},
                                           Cut{"BlackDuringTheComputersTurn", 0, 9, true}),
                         [](const ::testing::TestParamInfo<Cut>& cut) { return cut.param.name; });

// After a resume the game's own take-back still returns to each human turn.
TEST(ResumeGameTest, TakeBackWorksAcrossTheBreak) {
  TempDir dir;
  Session first(dir.path() / "headwork");
  first.game.NewGameAsBlack();
  PlayOn(first.game, 3);
  const GameState atThird = first.game.state();
  PlayOn(first.game, 1);
  const SavedGame saved = *first.game.InterruptedGame();

  Session second(dir.path() / "other");
  ASSERT_TRUE(second.game.ResumeGame(saved));
  ASSERT_TRUE(second.game.CanTakeBack());
  second.game.TakeBack();
  EXPECT_EQ(second.game.state().board, atThird.board);
  EXPECT_EQ(second.game.state().moveCount, atThird.moveCount);
  EXPECT_EQ(second.game.moves().size(), static_cast<std::size_t>(atThird.moveCount));
}

TEST(ResumeGameTest, NothingIsKeptOutsideAGameInProgress) {
  TempDir dir;
  Session session(dir.path() / "headwork");
  EXPECT_FALSE(session.game.InterruptedGame());  // no game yet
  session.game.NewGameAsBlack();
  EXPECT_FALSE(session.game.InterruptedGame());  // no move yet
  PlayOn(session.game);
  EXPECT_FALSE(session.game.InterruptedGame());  // over
}

// A game's text, changed one way each: none is played, and the file is set aside.
TEST(SavedGameFileTest, DamagedOrForeignFilesAreSetAside) {
  SavedGame good;
  {
    TempDir dir;
    Session session(dir.path() / "headwork");
    session.game.NewGameAsBlack();
    PlayOn(session.game, 2);
    good = *session.game.InterruptedGame();
  }
  const std::string text = SavedGameText(good);
  ASSERT_TRUE(ParseSavedGame(text));
  ASSERT_TRUE(ReplaySavedGame(*ParseSavedGame(text)));

  // The human's opening move is the last legal square, e6, and the computer answers.
  ASSERT_EQ(text.find("moves e6"), text.find("moves "));
  const auto replaced = [&text](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut", text.substr(0, text.size() / 2)},
      {"no last line break", text.substr(0, text.size() - 1)},
      {"another format", replaced("game 1", "game 2")},
      {"a colour that is none", replaced("human black", "human green")},
      {"a depth that is no number", replaced("search-depth 5", "search-depth 5x")},
      {"a depth out of range", replaced("search-depth 5", "search-depth 0")},
      {"a switch out of range", replaced("use-learned 1", "use-learned 2")},
      {"an illegal first move", replaced("moves e6", "moves a1")},
      {"a square off the board", replaced("moves e6", "moves z9")},
      {"a move without its origin", replaced("origins hshs", "origins hsh")},
      {"the computer's move said to be the human's", replaced("origins hshs", "origins hhhs")},
      {"an unknown origin", replaced("origins hshs", "origins hshq")},
      {"lines after the game", text + "more\n"},
      {"binary", std::string("\0\xff\x01", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path file = InterruptedGameFile(dir.path() / "headwork");
    WriteBytes(file, c.text);
    const LoadedGame loaded = LoadInterruptedGame(file);
    EXPECT_EQ(loaded.status, LoadedGame::Status::kSetAside);
    EXPECT_FALSE(loaded.game);
    EXPECT_FALSE(HasInterruptedGame(file));
    EXPECT_EQ(ReadBytes(loaded.setAsideAs), c.text);

    Session session(dir.path() / "headwork");
    if (const std::optional<SavedGame> parsed = ParseSavedGame(c.text)) {
      EXPECT_FALSE(session.game.ResumeGame(*parsed));
      EXPECT_EQ(session.game.state().gameActive, 0);
    }
  }
}

TEST(SavedGameFileTest, AFinishedGameIsNoInterruptedGame) {
  // A whole game's moves replay to its end: no game to go on with. Without the last one
  // it is still going.
  SavedGame saved;
  TempDir dir;
  Session session(dir.path() / "headwork");
  session.game.NewGameAsBlack();
  PlayOn(session.game);
  saved.moves = session.game.moves();
  EXPECT_FALSE(ReplaySavedGame(saved));
  saved.moves.pop_back();
  EXPECT_TRUE(ReplaySavedGame(saved));
}

TEST(SavedGameFileTest, KeptThroughANewFileNeverThroughALink) {
  TempDir dir;
  const std::filesystem::path file = InterruptedGameFile(dir.path() / "headwork");
  EXPECT_EQ(file.parent_path(), dir.path());
  EXPECT_FALSE(HasInterruptedGame(file));
  EXPECT_EQ(LoadInterruptedGame(file).status, LoadedGame::Status::kNone);

  const std::filesystem::path outside = dir.path() / "outside";
  WriteBytes(outside, "keep\n");
  std::filesystem::create_symlink(outside, file);
  SavedGame saved;
  ASSERT_TRUE(KeepInterruptedGame(file, saved));
  EXPECT_EQ(ReadBytes(outside), "keep\n");
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  const LoadedGame loaded = LoadInterruptedGame(file);
  ASSERT_EQ(loaded.status, LoadedGame::Status::kLoaded);
  EXPECT_TRUE(loaded.game->moves.empty());
  ForgetInterruptedGame(file);
  EXPECT_FALSE(HasInterruptedGame(file));
}

}  // namespace
}  // namespace reversi
