// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/board_text.h"
#include "game/game.h"
#include "learning/learned_move_file.h"
#include "learning/learning_store.h"
#include "tests/support/fake_host.h"
#include "tests/support/learning_files.h"
#include "tests/support/scripted_moves.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::FakeHost;
using reversi::testing::FirstLegalSquare;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

// Black to move may play h1 (square 7); a1 (square 0) is empty but not legal, d4 (27)
// is taken.
Board PositionWithH1Legal() {
  std::optional<Board> board = BoardFromPicture(R"(
      ....XOO.
      ........
      ........
      ...OX...
      ...XO...
      ........
      ........
      ........)");
  EXPECT_TRUE(board);
  return board.value_or(Board{});
}

TEST(ParseLeadingIntegerTest, ReadsLikeAtoiButNeedsADigit) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"7\n", 7},
      {"63", 63},
      {"07", 7},
      {"7\r\n", 7},
      {" \t12", 12},
      {"+5", 5},
      {"-3", -3},
      {"12ab", 12},
      {"0", 0},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+ 1", std::nullopt},
      {"\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseLeadingInteger(c.text), c.value) << c.text;
  }
}

class LearnedMoveLookupTest : public ::testing::Test {
 protected:
  LearnedMoveLookupTest() : store_(dir_.path() / "headwork") { store_.PrepareForNewGame(); }

  std::filesystem::path PathOf(const Board& board, int colour) const {
    return store_.LearnedMovePath(board, colour);
  }

  TempDir dir_;
  LearningStore store_;
};

TEST_F(LearnedMoveLookupTest, FindsTheStoredSquareForTheColourToMove) {
  Board start;
  start.SetStartPosition();
  EXPECT_EQ(PathOf(start, kBlack), store_.directory() / "XO6711I65SX3PALV6VEYY0AO");
  EXPECT_FALSE(store_.LookupLearnedMove(start, kBlack));

  WriteBytes(PathOf(start, kBlack), "26\n");
  EXPECT_EQ(store_.LookupLearnedMove(start, kBlack), 26);
  // The key carries the colour to move, whatever the board's own field says.
  start.whiteToMove = 1;
  EXPECT_EQ(store_.LookupLearnedMove(start, kBlack), 26);
  EXPECT_FALSE(store_.LookupLearnedMove(start, kWhite));

  // No cache: a rewritten file is seen by the next lookup.
  WriteBytes(PathOf(start, kBlack), "44");
  EXPECT_EQ(store_.LookupLearnedMove(start, kBlack), 44);
}

TEST_F(LearnedMoveLookupTest, CornerSquaresAreReadAsColumnAndRow) {
  const Board board = PositionWithH1Legal();
  WriteBytes(PathOf(board, kBlack), "7\n");
  EXPECT_EQ(store_.LookupLearnedMove(board, kBlack), 7);  // column 7, row 0

  // h8 captures g7 and f6 towards e5.
  const std::optional<Board> corner = BoardFromPicture(R"(
      ........
      ........
      ........
      ...OX...
      ...XX...
      .....O..
      ......O.
      ........)");
  ASSERT_TRUE(corner);
  const Board& blackToMove = *corner;
  ASSERT_EQ(blackToMove.IsLegalMove(7, 7), 1);
  WriteBytes(PathOf(blackToMove, kBlack), "63");
  EXPECT_EQ(store_.LookupLearnedMove(blackToMove, kBlack), 63);  // column 7, row 7
}

TEST(LearnedMoveNoDirectoryTest, NothingIsFoundWithoutTheDirectory) {
  TempDir dir;
  LearningStore store(dir.path() / "headwork");
  Board start;
  start.SetStartPosition();
  EXPECT_FALSE(store.LookupLearnedMove(start, kBlack));
  EXPECT_FALSE(store.LookupLearnedMove(start, kWhite));
}

enum class LearnedFileKind { kFile, kDirectory, kFifo, kDevice, kDanglingLink };

struct LearnedFileCase {
  const char* name;
  LearnedFileKind kind;
  std::string contents;
  std::optional<int> expected;
};

// Puts a learned-move file of the kind at `path`; a dangling link points at `nowhere`.
void PlaceLearnedFile(LearnedFileKind kind, const std::string& contents,
                      const std::filesystem::path& path, const std::filesystem::path& nowhere) {
  switch (kind) {
    case LearnedFileKind::kFile:
      WriteBytes(path, contents);
      break;
    case LearnedFileKind::kDirectory:
      std::filesystem::create_directory(path);
      break;
    case LearnedFileKind::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case LearnedFileKind::kDevice:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case LearnedFileKind::kDanglingLink:
      std::filesystem::create_symlink(nowhere, path);
      break;
  }
}

// Damaged, foreign and odd learned-move files for a position where black may play h1
// (square 7). The lookup gives a legal square or nothing; the computer's turn then plays
// that square without a search, or searches; the human's marker agrees; nothing blocks.
TEST_F(LearnedMoveLookupTest, DamagedFilesNeverGiveAnIllegalMove) {
  using Kind = LearnedFileKind;
  const LearnedFileCase cases[] = {
      {"empty", Kind::kFile, "", std::nullopt},
      {"text", Kind::kFile, "abc\n", std::nullopt},
      {"negative", Kind::kFile, "-7\n", std::nullopt},
      {"64", Kind::kFile, "64\n", std::nullopt},
      {"large", Kind::kFile, "9999\n", std::nullopt},
      {"empty square, not legal", Kind::kFile, "0\n", std::nullopt},
      {"occupied square", Kind::kFile, "27\n", std::nullopt},
      {"number after four characters", Kind::kFile, "    7\n", std::nullopt},
      {"number on the second line", Kind::kFile, "\n7\n", std::nullopt},
      {"carriage return", Kind::kFile, "7\r\n", 7},
      {"leading zero", Kind::kFile, "07\n", 7},
      {"no line break", Kind::kFile, "7", 7},
      {"trailing text", Kind::kFile, "7 is best\n", 7},
      {"huge, legal first line", Kind::kFile, "7\n" + std::string(10 << 20, '9'), 7},
      {"huge, one long number", Kind::kFile, std::string(10 << 20, '7'), std::nullopt},
      {"binary", Kind::kFile, std::string("\0\x07\xff\n", 4), std::nullopt},
      {"binary after the number", Kind::kFile, std::string("7\0\xff\xfe", 4), 7},
      {"dangling link", Kind::kDanglingLink, "", std::nullopt},
      {"directory", Kind::kDirectory, "", std::nullopt},
      {"FIFO", Kind::kFifo, "", std::nullopt},
      {"device", Kind::kDevice, "", std::nullopt},
  };
  const Board position = PositionWithH1Legal();
  const std::filesystem::path path = PathOf(position, kBlack);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(path);
    ASSERT_NO_FATAL_FAILURE(PlaceLearnedFile(c.kind, c.contents, path, dir_.path() / "nowhere"));
    EXPECT_EQ(store_.LookupLearnedMove(position, kBlack), c.expected);

    // The human plays black: the marker.
    FakeHost host;
    Game game(host, store_);
    host.Attach(game);
    host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };
    GameState& state = game.mutable_state();
    state.board = position;
    state.moveCount = 6;
    state.gameActive = true;
    EXPECT_EQ(game.LearnedMoveForHuman(), c.expected);

    // The computer plays black: a learned move without a search, or a search.
    state.humanIsWhite = true;
    game.RunComputerTurn();
    const int played = c.expected.value_or(FirstLegalSquare(position));
    EXPECT_EQ(host.requests.size(), c.expected ? 0u : 1u);
    EXPECT_EQ(game.state().board.At(played % 8, played / 8), kBlack);
    EXPECT_EQ(game.state().moveCount, 7);
    EXPECT_EQ(game.state().gameActive, 1);
  }
}

}  // namespace
}  // namespace reversi
