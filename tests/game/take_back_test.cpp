// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the human's last move: the game returns to the human's turn before it, and
// the logs hold exactly the moves of the game as it now stands, so that a finished game
// learns what the same game without its take-backs learns.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/game_result.h"
#include "learning/game_log.h"
#include "tests/support/board_picture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/scripted_moves.h"

namespace reversi {
namespace {

using reversi::testing::FirstLegalSquare;
using reversi::testing::GameFixture;
using reversi::testing::LastLegalSquare;
using reversi::testing::Picture;
using reversi::testing::ReadBytes;

// Every file in the folder with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

// A game whose computer takes the first legal square at once.
class TakeBackGame : public GameFixture {
 public:
  TakeBackGame() {
    host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
  }
  // The log's bytes ("" when it is missing).
  std::string Log(int colour) const { return ReadBytes(store.directory() / LogFileName(colour)); }
};

class TakeBackTest : public ::testing::Test, protected TakeBackGame {};

TEST_F(TakeBackTest, NothingToTakeBackBeforeTheHumansFirstMoveOrOutsideAGame) {
  EXPECT_FALSE(game.CanTakeBack());  // no game yet
  game.NewGameAsWhite();             // the computer has opened
  EXPECT_FALSE(game.CanTakeBack());
  const Board opened = game.state().board;
  game.TakeBack();
  EXPECT_EQ(game.state().board, opened);
  EXPECT_EQ(game.state().moveCount, 1);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"new", "X d3 search"}));
}

TEST_F(TakeBackTest, MidGameReturnsToTheHumansTurnAndCutsTheLogs) {
  TakeBackGame control;
  game.NewGameAsBlack();
  control.game.NewGameAsBlack();
  for (int move = 0; move < 2; ++move) {
    const int square = LastLegalSquare(game.state().board);
    game.OnSquareClicked(square);
    control.game.OnSquareClicked(square);
  }
  const GameState before = game.state();
  game.OnSquareClicked(FirstLegalSquare(game.state().board));
  ASSERT_EQ(game.state().moveCount, 6);
  ASSERT_TRUE(game.CanTakeBack());
  game.TakeBack();
  EXPECT_EQ(game.state().board, before.board);
  EXPECT_EQ(game.state().moveCount, 4);
  EXPECT_EQ(game.moves().size(), 4u);
  EXPECT_EQ(events.lines.back(), "back 2");
  EXPECT_EQ(host.passCountSeenByRepaint.size(), 8u);  // the take-back shows its position
  EXPECT_EQ(Log(kBlack), control.Log(kBlack));
  EXPECT_EQ(Log(kWhite), control.Log(kWhite));

  // Back to the start: the logs are empty, and the game plays on from there.
  game.TakeBack();
  game.TakeBack();
  EXPECT_FALSE(game.CanTakeBack());
  EXPECT_EQ(game.state().moveCount, 0);
  EXPECT_EQ(Log(kBlack), "");
  Click("f5");
  EXPECT_EQ(game.state().moveCount, 2);
}

// White's h8 forces black to pass before white's g2: taking back h7 returns to black's
// turn before it with the pass uncounted.
TEST_F(TakeBackTest, AfterAPassTheCountersComeBackToo) {
  const Board board =
      Picture("OOOOOOO. OOOOOO.O OOOOOXXX OOXOXOXO OOOXOXXO OOXXXXXO OXOOOXX. XXXXXXX.");
  SetUpPosition(board, 56, 0);
  host.search = [this](const SearchRequest& request) {
    const std::atomic<bool> stop{false};
    return searcher.Search(request, stop).square;
  };
  Click("h7");
  ASSERT_EQ(game.state().passCount, 1);
  ASSERT_EQ(game.state().moveCount, 59);
  game.TakeBack();
  EXPECT_EQ(game.state().board, board);
  EXPECT_EQ(game.state().passCount, 0);
  EXPECT_EQ(game.state().moveCount, 56);
  EXPECT_EQ(Log(kBlack), "");  // the set-up position had no logged moves
}

// Someone swaps a log for a link between two moves: the rewrite neither cuts nor writes
// the file it points to, just as an append would not.
TEST_F(TakeBackTest, ALinkInPlaceOfALogIsNotWrittenThrough) {
  game.NewGameAsBlack();
  Click("d3");
  Click("c4");
  const std::filesystem::path outside = dir.path() / "outside";
  reversi::testing::WriteBytes(outside, "keep\n");
  const std::filesystem::path log = store.directory() / LogFileName(kWhite);
  std::filesystem::remove(log);
  std::filesystem::create_symlink(outside, log);
  game.TakeBack();
  EXPECT_EQ(ReadBytes(outside), "keep\n");
  EXPECT_TRUE(std::filesystem::is_symlink(log));
  EXPECT_EQ(game.state().moveCount, 2);
}

TEST_F(TakeBackTest, NotWhileTheComputerThinks) {
  host.runTurnsAtOnce = false;
  game.NewGameAsBlack();
  Click("d3");
  ASSERT_TRUE(game.computerBusy());
  EXPECT_FALSE(game.CanTakeBack());
  const Board during = game.state().board;
  game.TakeBack();
  EXPECT_EQ(game.state().board, during);
  host.RunScheduledTurn();
  EXPECT_TRUE(game.CanTakeBack());
}

TEST_F(TakeBackTest, NotOnceTheGameIsOver) {
  SetUpPosition(Picture("O.OX.... ........ ........ ........ ........ ........ ........ ........"),
                10, 0);
  Click("b1");  // white's answer wipes black out
  ASSERT_EQ(game.state().gameActive, 0);
  EXPECT_FALSE(game.CanTakeBack());
}

// Redo: what each take-back removed comes back exactly, board, counters and log bytes
// alike, latest first; nothing to redo once another move is played or a game starts.
struct Snapshot {
  GameState state;
  std::size_t moves;
  std::string blackLog;
  std::string whiteLog;
};

Snapshot Snap(const TakeBackGame& g) {
  return Snapshot{g.game.state(), g.game.moves().size(), g.Log(kBlack), g.Log(kWhite)};
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.state.board, b.state.board);
  EXPECT_EQ(a.state.moveCount, b.state.moveCount);
  EXPECT_EQ(a.state.passCount, b.state.passCount);
  EXPECT_EQ(a.moves, b.moves);
  EXPECT_EQ(a.blackLog, b.blackLog);
  EXPECT_EQ(a.whiteLog, b.whiteLog);
}

TEST_F(TakeBackTest, RedoPlaysTheTakenBackMovesAgainLatestFirst) {
  EXPECT_FALSE(game.CanRedo());
  game.NewGameAsBlack();
  std::vector<Snapshot> turns{Snap(*this)};
  for (int move = 0; move < 3; ++move) {
    game.OnSquareClicked(LastLegalSquare(game.state().board));
    turns.push_back(Snap(*this));
  }
  ASSERT_FALSE(turns.back().blackLog.empty());
  EXPECT_FALSE(game.CanRedo());
  game.TakeBack();
  game.TakeBack();
  ExpectSame(Snap(*this), turns[1]);
  ASSERT_TRUE(game.CanRedo());
  game.Redo();
  ExpectSame(Snap(*this), turns[2]);
  EXPECT_EQ(events.lines.back(), "redo 2");
  game.Redo();
  ExpectSame(Snap(*this), turns[3]);
  EXPECT_FALSE(game.CanRedo());
  game.Redo();  // nothing left: nothing changes
  ExpectSame(Snap(*this), turns[3]);
  // The redone moves can be taken back again, and redone again.
  game.TakeBack();
  ExpectSame(Snap(*this), turns[2]);
  game.Redo();
  ExpectSame(Snap(*this), turns[3]);
}

TEST_F(TakeBackTest, AnotherMoveOrANewGameEndsWhatCanBeRedone) {
  game.NewGameAsBlack();
  Click("f5");
  Click(SquareName(LastLegalSquare(game.state().board)));
  game.TakeBack();
  ASSERT_TRUE(game.CanRedo());
  Click(SquareName(FirstLegalSquare(game.state().board)));
  EXPECT_FALSE(game.CanRedo());
  game.TakeBack();
  ASSERT_TRUE(game.CanRedo());
  game.NewGameAsBlack();
  EXPECT_FALSE(game.CanRedo());
  EXPECT_EQ(game.state().moveCount, 0);
}

TEST_F(TakeBackTest, RedoWaitsWhileTheComputerThinks) {
  host.runTurnsAtOnce = false;
  game.NewGameAsBlack();
  Click("d3");
  host.RunScheduledTurn();
  game.TakeBack();
  ASSERT_TRUE(game.CanRedo());
  // A different move starts the computer's turn: nothing to redo, during it or after.
  Click(SquareName(FirstLegalSquare(game.state().board)));
  ASSERT_TRUE(game.computerBusy());
  EXPECT_FALSE(game.CanRedo());
  host.RunScheduledTurn();
  EXPECT_FALSE(game.CanRedo());
}

// h7 forces black to pass before white's g2: the redo brings the pass back with the moves.
TEST_F(TakeBackTest, RedoAfterAPassBringsTheCountersBack) {
  const Board board =
      Picture("OOOOOOO. OOOOOO.O OOOOOXXX OOXOXOXO OOOXOXXO OOXXXXXO OXOOOXX. XXXXXXX.");
  SetUpPosition(board, 56, 0);
  host.search = [this](const SearchRequest& request) {
    const std::atomic<bool> stop{false};
    return searcher.Search(request, stop).square;
  };
  Click("h7");
  const Snapshot after = Snap(*this);
  ASSERT_EQ(after.state.passCount, 1);
  game.TakeBack();
  game.Redo();
  ExpectSame(Snap(*this), after);
  EXPECT_TRUE(game.state().HumanToMove());
}

// The same game played twice, the second time with detours (a move taken back, twice a
// move and the one before it): the folder ends with the same bytes, learned files included.
TEST(TakeBackLearningTest, AGameWithTakeBacksLearnsWhatTheSameGameWithoutThemLearns) {
  TakeBackGame straight;
  TakeBackGame detoured;
  straight.game.NewGameAsBlack();
  detoured.game.NewGameAsBlack();
  int turn = 0;
  while (straight.game.state().gameActive) {
    ASSERT_EQ(detoured.game.state().board, straight.game.state().board);
    const int square = LastLegalSquare(straight.game.state().board);
    const int other = FirstLegalSquare(straight.game.state().board);
    if (turn % 3 == 1 && other != square && detoured.game.state().moveCount < 40) {
      detoured.game.OnSquareClicked(other);
      ASSERT_TRUE(detoured.game.CanTakeBack());
      detoured.game.TakeBack();
    }
    if (turn % 7 == 6) {
      // Two moves played and both taken back: the first one is played again below.
      const std::size_t movesBefore = detoured.game.moves().size();
      detoured.game.OnSquareClicked(square);
      if (detoured.game.state().gameActive) {
        detoured.game.OnSquareClicked(LastLegalSquare(detoured.game.state().board));
        if (detoured.game.state().gameActive) {
          detoured.game.TakeBack();
          detoured.game.TakeBack();
          ASSERT_EQ(detoured.game.moves().size(), movesBefore);
        }
      }
    }
    if (detoured.game.moves().size() == straight.game.moves().size())
      detoured.game.OnSquareClicked(square);
    straight.game.OnSquareClicked(square);
    ++turn;
  }
  ASSERT_EQ(detoured.game.state().gameActive, 0);
  ASSERT_EQ(detoured.host.results, straight.host.results);
  const auto learned = Files(straight.store.directory());
  EXPECT_GT(learned.size(), 3u);  // logs, lock and learned moves
  EXPECT_EQ(Files(detoured.store.directory()), learned);
}

}  // namespace
}  // namespace reversi
