// SPDX-License-Identifier: GPL-3.0-or-later
// The results book in whole games: a deterministic opponent never beats the computer the
// same way twice, the switch off changes nothing, a second game on the folder reads the
// book but never writes it, and a file that is no book is set aside while play goes on.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/results_recorder.h"
#include "learning/book_key.h"
#include "learning/results_book.h"
#include "tests/support/book_games.h"
#include "tests/support/game_fixture.h"
#include "tests/support/learning_files.h"
#include "tests/support/slow_build.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::FirstLegalSquare;
using reversi::testing::GameFixture;
using reversi::testing::kSlowBuild;
using reversi::testing::LastLegalSquare;
using reversi::testing::RandomBookGame;
using reversi::testing::ReadBytes;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

constexpr int kGames = kSlowBuild ? 10 : 40;

// The opponent: the move that leaves it the most discs, the last such square on ties.
int GreedySquare(const Board& board) {
  int best = -1;
  int bestDiscs = -1;
  for (const int square : board.LegalSquares()) {
    Board after = board;
    after.Play(square);
    const int discs = after.CountDiscs(board.MoverColour());
    if (discs > bestDiscs || (discs == bestDiscs && square > best)) {
      best = square;
      bestDiscs = discs;
    }
  }
  return best;
}

// The squares of the game as it stands.
std::vector<int> Moves(const Game& game) {
  std::vector<int> squares;
  for (const PlayedMove& played : game.moves())
    squares.push_back(played.move.square);
  return squares;
}

// Whether the computer lost the game that just ended.
bool ComputerLost(Game& game) {
  const Board& board = game.state().board;
  return board.CountDiscs(game.state().ComputerColour()) <
         board.CountDiscs(game.state().HumanColour());
}

void PlayGame(GameFixture& headless, bool computerBlack) {
  if (computerBlack) {
    headless.game.NewGameAsWhite();
  } else {
    headless.game.NewGameAsBlack();
  }
  headless.PlayOut(GreedySquare);
  headless.game.WaitForBookValues();
}

long long BookGames(const std::filesystem::path& directory) {
  auto book = ResultsBook::Open(directory / kResultsBookName, ResultsBook::Access::kRead).book;
  return book ? book->Summary().games : -1;
}

TEST(ResultsBookGameTest, ALostLineIsNeverRepeated) {
  TempDir dir;
  GameFixture headless(dir.path());
  headless.game.SetLevel(1);
  headless.game.ToggleResultsBook();
  std::set<std::vector<int>> lostLines;
  int losses = 0;
  for (int number = 0; number < kGames; ++number) {
    SCOPED_TRACE(number);
    ASSERT_NO_FATAL_FAILURE(PlayGame(headless, number % 2 == 0));
    if (!ComputerLost(headless.game)) continue;
    ++losses;
    EXPECT_TRUE(lostLines.insert(Moves(headless.game)).second) << "a lost game repeated";
  }
  // Without the book the computer (the first legal square) loses every game to this
  // opponent in one of two lines; the check above must have had losses to look at.
  EXPECT_GE(losses, 2);
  EXPECT_EQ(BookGames(dir.path()), kGames);
}

TEST(ResultsBookGameTest, SwitchedOffTheBookIsNeitherReadNorWritten) {
  TempDir dir;
  GameFixture headless(dir.path());
  headless.game.SetLevel(1);
  PlayGame(headless, false);
  const std::vector<int> unlearned = Moves(headless.game);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / kResultsBookName));

  headless.game.ToggleResultsBook();
  PlayGame(headless, false);
  ASSERT_TRUE(ComputerLost(headless.game)) << "the book begins with a loss to avoid";
  EXPECT_EQ(Moves(headless.game), unlearned) << "an empty book changes no move";
  headless.game.ToggleResultsBook();
  PlayGame(headless, false);
  EXPECT_EQ(Moves(headless.game), unlearned) << "the lost line again: the book is off";
  EXPECT_EQ(BookGames(dir.path()), 1);
  headless.game.ToggleResultsBook();
  PlayGame(headless, false);
  EXPECT_NE(Moves(headless.game), unlearned);
}

TEST(ResultsBookGameTest, ASecondGameReadsTheBookButNeverWritesIt) {
  TempDir dir;
  GameFixture holder(dir.path());
  holder.game.SetLevel(1);
  holder.game.ToggleResultsBook();
  PlayGame(holder, false);
  ASSERT_TRUE(ComputerLost(holder.game));
  const std::vector<int> lost = Moves(holder.game);

  GameFixture second(dir.path());
  second.game.SetLevel(1);
  second.game.ToggleResultsBook();
  ASSERT_TRUE(second.store.heldByAnotherGame());
  const std::string bytes = ReadBytes(dir.path() / kResultsBookName);
  PlayGame(second, false);
  EXPECT_NE(Moves(second.game), lost) << "the reader avoids the holder's lost line";
  EXPECT_EQ(ReadBytes(dir.path() / kResultsBookName), bytes);
  EXPECT_EQ(BookGames(dir.path()), 1);
}

TEST(ResultsBookGameTest, AFileThatIsNoBookIsSetAsideAndPlayGoesOn) {
  TempDir dir;
  std::filesystem::create_directory(dir.path());
  WriteBytes(dir.path() / kResultsBookName, "not a database at all, just some text\n");
  GameFixture headless(dir.path());
  headless.game.SetLevel(1);
  headless.game.ToggleResultsBook();
  ASSERT_EQ(headless.host.notices.size(), 1u);
  EXPECT_NE(headless.host.notices[0].find("moved to"), std::string::npos);
  EXPECT_EQ(ReadBytes(dir.path() / (std::string(kResultsBookName) + ".set-aside-1")),
            "not a database at all, just some text\n");
  PlayGame(headless, false);
  EXPECT_EQ(headless.game.state().gameActive, 0);
  EXPECT_EQ(BookGames(dir.path()), 1);
}

TEST(ResultsBookGameTest, TheBookRecordsTheGameAsItFinallyStands) {
  TempDir dir;
  GameFixture headless(dir.path());
  headless.game.SetLevel(1);
  headless.game.ToggleResultsBook();
  headless.game.NewGameAsBlack();
  ASSERT_TRUE(headless.Click(GreedySquare));
  const Board position = headless.game.state().board;
  const BookKey key = MakeBookKey(position, position.MoverColour());
  ASSERT_NE(BookMoveOf(key, FirstLegalSquare(position)),
            BookMoveOf(key, LastLegalSquare(position)));
  ASSERT_TRUE(headless.Click(FirstLegalSquare));
  headless.game.TakeBack();
  ASSERT_EQ(headless.game.state().board, position);
  ASSERT_TRUE(headless.Click(LastLegalSquare));
  headless.PlayOut(GreedySquare);
  headless.game.WaitForBookValues();

  auto book = ResultsBook::Open(dir.path() / kResultsBookName, ResultsBook::Access::kRead).book;
  ASSERT_TRUE(book);
  const std::vector<BookEntry> entries = book->EntriesAt(key.bytes);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].move, BookMoveOf(key, LastLegalSquare(position)));
  EXPECT_EQ(entries[0].games, 1);
}

// Passes are no moves of the game's record; the book puts them back where the same side
// moved twice.
TEST(ResultsBookGameTest, ABookGameHasItsPassesBack) {
  for (std::uint32_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 2000u) << "no random game with a pass";
    const BookGame game = RandomBookGame(seed, kWhite);
    if (std::count(game.moves.begin(), game.moves.end(), kNoMove) == 0) continue;
    std::vector<PlayedMove> moves;
    Board board = game.start;
    for (const int move : game.moves) {
      if (move == kNoMove) {
        board.ToggleSideToMove();
        continue;
      }
      moves.push_back(PlayedMove{board, MovePlayed{board.MoverColour(), move, MoveOrigin::kHuman}});
      board.Play(move);
    }
    const BookGame rebuilt = BookGameOf(moves, kWhite);
    // A pass at the very end is no part of the game's record.
    std::vector<int> expected = game.moves;
    while (!expected.empty() && expected.back() == kNoMove)
      expected.pop_back();
    EXPECT_EQ(rebuilt.moves, expected) << "seed " << seed;
    EXPECT_EQ(rebuilt.start, game.start);
    EXPECT_EQ(rebuilt.computerColour, kWhite);
    return;
  }
}

}  // namespace
}  // namespace reversi
