// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/log_learning.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "learning/game_log.h"
#include "learning/learning_store.h"
#include "learning/position_key.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::JoinLines;
using reversi::testing::LearnedFiles;
using reversi::testing::ReadBytes;
using reversi::testing::SplitLines;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

const char kStartKey[] = "XO6711I65SX3PALV6VEYY0AO";

// Plays moves with WriteGameLogs before each, as the game does, passing when the side to
// move has no square. choose picks among the legal squares.
void PlayAndLog(LearningStore& store, Board& board, int moves,
                const std::function<int(const std::vector<int>&)>& choose,
                std::vector<Board>* before = nullptr) {
  for (int played = 0; played < moves;) {
    std::vector<int> legal = LegalSquaresByNumber(board);
    if (legal.empty()) {
      board.ToggleSideToMove();
      legal = LegalSquaresByNumber(board);
      if (legal.empty()) return;
    }
    const int square = choose(legal);
    if (before) before->push_back(board);
    store.WriteGameLogs(board, square % 8, square / 8);
    board.Play(square);
    ++played;
  }
}

int First(const std::vector<int>& legal) {
  return legal.front();
}

// What learning the first `records` records of a well-formed log gives: the file named by
// each record line's key holds its move line; later records overwrite earlier ones.
std::map<std::string, std::string> ExpectedFiles(const std::string& log, int records) {
  const std::vector<std::string> lines = SplitLines(log);
  std::map<std::string, std::string> files;
  for (int i = 0; i < records && 2 * i + 1 < static_cast<int>(lines.size()); ++i) {
    files[ToBase36(lines[2 * i])] = lines[2 * i + 1] + "\n";
  }
  return files;
}

TEST(StripNewlineTest, EndsTheTextAtItsFirstLineFeed) {
  for (const auto& [text, stripped] : {std::pair<std::string, std::string>{"abc\n", "abc"},
                                       {"abc", "abc"},
                                       {"a\nb\n", "a"},
                                       {"\n", ""},
                                       {"", ""},
                                       {"7\r\n", "7\r"}}) {
    std::string line = text;
    StripNewline(line);
    EXPECT_EQ(line, stripped);
  }
}

TEST(ReadLogLineTest, KeepsTheLineFeedOnlyWhereThereIsOne) {
  std::istringstream log("first\n\nlast");
  std::string line;
  ASSERT_TRUE(ReadLogLine(log, line));
  EXPECT_EQ(line, "first\n");
  ASSERT_TRUE(ReadLogLine(log, line));
  EXPECT_EQ(line, "\n");
  ASSERT_TRUE(ReadLogLine(log, line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(ReadLogLine(log, line));
}

class LogLearningTest : public ::testing::Test {
 protected:
  LogLearningTest() : store_(dir_.path() / "headwork") { store_.PrepareForNewGame(); }

  std::filesystem::path Dir() const { return store_.directory(); }
  std::string Log(const char* name) const { return ReadBytes(Dir() / name); }

  TempDir dir_;
  LearningStore store_;
};

// After black's first move at (x, y) the start position's file holds the move line of the
// last variant, 63 - (y + 8x); learning only the first record keeps the identity's.
TEST_F(LogLearningTest, TheStartPositionKeepsTheLastVariantsMove) {
  const struct {
    int x;
    int y;
    const char* learned;
    const char* firstRecordOnly;
  } cases[] = {{4, 5, "26\n", "44\n"},
               {3, 2, "37\n", "19\n"},
               {2, 3, "44\n", "26\n"},
               {5, 4, "19\n", "37\n"}};
  for (const auto& c : cases) {
    for (int moveCount : {1, 4, 60}) {
      store_.PrepareForNewGame();
      std::filesystem::remove(Dir() / kStartKey);
      Board start;
      start.SetStartPosition();
      store_.WriteGameLogs(start, c.x, c.y);
      store_.LearnFromLog(kBlack, moveCount);
      EXPECT_EQ(ReadBytes(Dir() / kStartKey), moveCount == 1 ? c.firstRecordOnly : c.learned)
          << c.x << "," << c.y << " moveCount " << moveCount;
      EXPECT_EQ(LearnedFiles(Dir()).size(), 1u);
    }
  }
}

TEST_F(LogLearningTest, TheWinnersLogIsLearnedAndBlacksAfterADraw) {
  Board board;
  board.SetStartPosition();
  PlayAndLog(store_, board, 8, First);
  const struct {
    int winnerColour;
    const char* log;
    char colourDigit;
  } cases[] = {{kWhite, kWhiteLogName, '1'}, {kBlack, kBlackLogName, '0'}, {0, kBlackLogName, '0'}};
  for (const auto& c : cases) {
    for (const auto& [name, contents] : LearnedFiles(Dir()))
      std::filesystem::remove(Dir() / name);
    store_.LearnFromLog(c.winnerColour, 8);
    const std::map<std::string, std::string> learned = LearnedFiles(Dir());
    EXPECT_EQ(learned, ExpectedFiles(Log(c.log), 8)) << c.winnerColour;
    EXPECT_FALSE(learned.empty());
  }
}

// A game that fills the board: the positions before moves 1 to 15 in their four variants,
// and nothing of moves 16 to 60. Expected keys are built from the boards themselves.
TEST_F(LogLearningTest, AFullGameTeachesItsFirstFifteenMoves) {
  std::vector<Board> before;
  for (unsigned seed = 1;; ++seed) {
    ASSERT_LT(seed, 200u) << "no random game filled the board";
    store_.PrepareForNewGame();
    before.clear();
    Board board;
    board.SetStartPosition();
    std::mt19937 random(seed);
    PlayAndLog(
        store_, board, 60,
        [&](const std::vector<int>& legal) {
          return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
        },
        &before);
    if (before.size() == 60) break;
  }
  const std::vector<std::string> blackLog = SplitLines(Log(kBlackLogName));
  ASSERT_EQ(blackLog.size(), 480u);

  store_.LearnFromLog(kBlack, 60);

  std::map<std::string, std::string> expected;
  for (int move = 0; move < 15; ++move) {
    const Board& board = before[static_cast<std::size_t>(move)];
    // As black sees it: a white move with the colours exchanged.
    Board asBlack = board;
    if (board.MoverColour() == kWhite) {
      for (int& cell : asBlack.cells)
        cell = -cell;
    }
    const int played = std::stoi(blackLog[static_cast<std::size_t>(8 * move + 1)]);
    const int x = played % 8;
    const int y = played / 8;
    const int squares[4][2] = {{x, y}, {y, x}, {7 - x, 7 - y}, {7 - y, 7 - x}};
    for (int variant = 0; variant < 4; ++variant) {
      Board image;
      for (int cx = 0; cx < 8; ++cx) {
        for (int cy = 0; cy < 8; ++cy) {
          const int mapped[4][2] = {{cx, cy}, {cy, cx}, {7 - cx, 7 - cy}, {7 - cy, 7 - cx}};
          image.Set(mapped[variant][0], mapped[variant][1], asBlack.At(cx, cy));
        }
      }
      const int square = SquareNumber(squares[variant][0], squares[variant][1]);
      expected[PositionKey(image, kBlack)] = std::to_string(square) + "\n";
    }
  }
  EXPECT_EQ(LearnedFiles(Dir()), expected);
}

TEST_F(LogLearningTest, LearningRewritesAnOlderMoveAndKeepsOtherFiles) {
  WriteBytes(Dir() / kStartKey, "19\n");
  WriteBytes(Dir() / "UNRELATED", "5\n");
  Board start;
  start.SetStartPosition();
  store_.WriteGameLogs(start, 4, 5);
  store_.LearnFromLog(kBlack, 4);
  EXPECT_EQ(ReadBytes(Dir() / kStartKey), "26\n");
  EXPECT_EQ(ReadBytes(Dir() / "UNRELATED"), "5\n");
}

TEST_F(LogLearningTest, AMissingLogOrDirectoryLearnsNothing) {
  store_.LearnFromLog(kBlack, 60);
  EXPECT_TRUE(LearnedFiles(Dir()).empty());
  std::filesystem::remove_all(Dir());
  store_.LearnFromLog(kWhite, 60);
  EXPECT_FALSE(std::filesystem::exists(Dir()));
}

// A record's learned file that cannot be replaced (a directory in its place) is skipped;
// the other records are still learned.
TEST_F(LogLearningTest, AFileThatCannotBeWrittenIsSkipped) {
  Board board;
  board.SetStartPosition();
  PlayAndLog(store_, board, 3, First);
  std::map<std::string, std::string> expected = ExpectedFiles(Log(kBlackLogName), 12);
  const std::string blocked = ToBase36(SplitLines(Log(kBlackLogName))[10]);
  std::filesystem::create_directory(Dir() / blocked);
  expected[blocked] = "<not a file>";
  store_.LearnFromLog(kBlack, 12);
  EXPECT_EQ(LearnedFiles(Dir()), expected);
}

// The damaged record of the logs of twelve records.
constexpr int kDamaged = 5;
constexpr int kRecords = 12;

std::string& RecordLine(std::vector<std::string>& lines) {
  return lines[2 * kDamaged];
}

std::string& MoveLine(std::vector<std::string>& lines) {
  return lines[2 * kDamaged + 1];
}

using LogDamage = std::function<std::string(const std::string&)>;

// Cuts the log after `characters` characters of the damaged record.
LogDamage CutInRecord(std::size_t characters) {
  return [characters](const std::string& log) {
    std::size_t start = 0;
    for (int line = 0; line < 2 * kDamaged; ++line)
      start = log.find('\n', start) + 1;
    return log.substr(0, start + characters);
  };
}

LogDamage EditLines(std::function<void(std::vector<std::string>&)> edit) {
  return [edit](const std::string& log) {
    std::vector<std::string> lines = SplitLines(log);
    edit(lines);
    return JoinLines(lines);
  };
}

struct LogDamageCase {
  const char* name;
  LogDamage damage;
  bool cut;
};

std::vector<LogDamageCase> LogDamageCases() {
  return {
      {"short record line", EditLines([](auto& l) { RecordLine(l).erase(10, 1); }), false},
      {"long record line", EditLines([](auto& l) { RecordLine(l).insert(10, "0"); }), false},
      {"wrong colour digit", EditLines([](auto& l) { RecordLine(l).back() = '1'; }), false},
      {"square digit 3", EditLines([](auto& l) { RecordLine(l)[0] = '3'; }), false},
      {"carriage return", EditLines([](auto& l) { RecordLine(l) += '\r'; }), false},
      {"very long line", EditLines([](auto& l) { RecordLine(l) += std::string(100000, '1'); }),
       false},
      {"very long move line", EditLines([](auto& l) { MoveLine(l) = std::string(100000, '1'); }),
       false},
      {"empty record line", EditLines([](auto& l) { RecordLine(l).clear(); }), false},
      {"text move line", EditLines([](auto& l) { MoveLine(l) = "x"; }), false},
      {"empty move line", EditLines([](auto& l) { MoveLine(l).clear(); }), false},
      {"move line 64", EditLines([](auto& l) { MoveLine(l) = "64"; }), false},
      {"move line with three digits", EditLines([](auto& l) { MoveLine(l) = "100"; }), false},
      {"negative move", EditLines([](auto& l) { MoveLine(l) = "-1"; }), false},
      {"leading zero", EditLines([](auto& l) { MoveLine(l) = "0" + MoveLine(l); }), false},
      {"move line with a space", EditLines([](auto& l) { MoveLine(l) += " "; }), false},
      {"occupied square", EditLines([](auto& l) { MoveLine(l) = "27"; }), false},
      {"empty square, not legal", EditLines([](auto& l) { MoveLine(l) = "0"; }), false},
      {"cut inside the record line", CutInRecord(30), true},
      {"cut after the record line", CutInRecord(66), true},
      {"cut before the move line's line break",
       [](const std::string& log) {
         std::string cut = CutInRecord(66)(log);
         return cut + SplitLines(log)[2 * kDamaged + 1];
       },
       true},
  };
}

// Damage to one record of a three-move log (record 5: move 2, third variant). A damaged
// record is never learned and never replaces what its key already holds; the records after
// it are learned as usual, and it still counts as one of the records read. A cut log learns
// what comes before the cut.
TEST_F(LogLearningTest, DamagedLogsLearnOnlyWellFormedLegalRecords) {
  const std::vector<LogDamageCase> cases = LogDamageCases();
  Board board;
  board.SetStartPosition();
  PlayAndLog(store_, board, 3, First);
  const std::string log = Log(kBlackLogName);
  const std::vector<std::string> lines = SplitLines(log);
  const std::string damagedKey = ToBase36(lines[2 * kDamaged]);
  // The damaged record has a position of its own among the twelve.
  for (int i = 0; i < kRecords; ++i) {
    if (i != kDamaged) {
      ASSERT_NE(ToBase36(lines[2 * static_cast<std::size_t>(i)]), damagedKey);
    }
  }
  // What is already learned for the damaged record's position.
  const std::string older = "18\n";

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder, and the lock of its new lock file taken, as at a new game.
    std::filesystem::remove_all(Dir());
    store_.PrepareForNewGame();
    WriteBytes(Dir() / kBlackLogName, c.damage(log));
    WriteBytes(Dir() / damagedKey, older);

    std::map<std::string, std::string> expected = ExpectedFiles(log, c.cut ? kDamaged : kRecords);
    expected[damagedKey] = older;
    store_.LearnFromLog(kBlack, kRecords);
    EXPECT_EQ(LearnedFiles(Dir()), expected);
    // The reader of a log in memory finds the same records.
    std::map<std::string, std::string> inMemory;
    for (const LearnableRecord& record : LearnableRecords(c.damage(log), kBlack, kRecords))
      inMemory[ToBase36(record.keyDigits)] = record.moveLine;
    expected.erase(damagedKey);
    EXPECT_EQ(inMemory, expected);

    // The damaged record is one of the records read: with six to read, the sixth is it.
    std::filesystem::remove_all(Dir());
    store_.PrepareForNewGame();
    WriteBytes(Dir() / kBlackLogName, c.damage(log));
    store_.LearnFromLog(kBlack, kDamaged + 1);
    EXPECT_EQ(LearnedFiles(Dir()), ExpectedFiles(log, kDamaged));
  }
}

}  // namespace
}  // namespace reversi
