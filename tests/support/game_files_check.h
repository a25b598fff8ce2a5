// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the files that a finished or unfinished game left in its directory against the
// rules, without trusting the game that wrote them: the game is rebuilt move by move from
// the first record of each move in black's log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "learning/game_log.h"
#include "learning/position_key.h"
#include "tests/support/learning_files.h"

namespace reversi::testing {

// The moves of the game in the logs, each with the board before it (the mover to move),
// and the board after the last of them.
struct LoggedMove {
  Board before;
  int square;
};
struct LoggedGame {
  std::vector<LoggedMove> moves;
  Board after;
};

// Rebuilds the game from the logs and checks every record of both logs against it. Fails
// when a record describes no position of the game or a move that was not legal in it.
inline ::testing::AssertionResult RebuildGameFromLogs(const std::filesystem::path& directory,
                                                      LoggedGame& game) {
  const std::string blackLog = ReadBytes(directory / kBlackLogName);
  const std::string whiteLog = ReadBytes(directory / kWhiteLogName);
  const std::vector<std::string> lines = SplitLines(blackLog);
  if (lines.size() % 8 != 0) {
    return ::testing::AssertionFailure() << "black's log has " << lines.size() << " lines";
  }
  game = LoggedGame{};
  Board& board = game.after;
  board.SetStartPosition();
  std::size_t blackOffset = 0;
  std::size_t whiteOffset = 0;
  for (std::size_t record = 0; record < lines.size(); record += 8) {
    const std::string& line = lines[record];
    const std::string asBlack = KeyDigitString(board, kBlack);
    Board exchanged = board;
    for (int& cell : exchanged.cells)
      cell = -cell;
    if (line == asBlack) {
      board.whiteToMove = 0;
    } else if (line == KeyDigitString(exchanged, kBlack)) {
      board.whiteToMove = 1;
    } else {
      return ::testing::AssertionFailure() << "move " << record / 8 + 1 << " starts from " << line
                                           << ", not from the game's position";
    }
    const int square = std::stoi(lines[record + 1]);
    if (!IsSquareNumber(square) || !board.IsLegalSquare(square)) {
      return ::testing::AssertionFailure() << "move " << record / 8 + 1 << " is not legal";
    }
    const std::string blackRecords = GameLogRecords(board, square % 8, square / 8, kBlack);
    const std::string whiteRecords = GameLogRecords(board, square % 8, square / 8, kWhite);
    if (blackLog.compare(blackOffset, blackRecords.size(), blackRecords) != 0 ||
        whiteLog.compare(whiteOffset, whiteRecords.size(), whiteRecords) != 0) {
      return ::testing::AssertionFailure()
             << "the records of move " << record / 8 + 1 << " are not the four variants";
    }
    blackOffset += blackRecords.size();
    whiteOffset += whiteRecords.size();
    game.moves.push_back({board, square});
    board.Play(square);
  }
  if (blackOffset != blackLog.size() || whiteOffset != whiteLog.size()) {
    return ::testing::AssertionFailure() << "the logs hold more than whole records";
  }
  return ::testing::AssertionSuccess();
}

// The learned-move files after learning the first moveCount records of the log of
// learnedColour (none: no learning) on top of the files there were before.
inline std::map<std::string, std::string> FilesAfterLearning(
    const std::filesystem::path& directory, std::map<std::string, std::string> before,
    std::optional<int> learnedColour, int moveCount) {
  if (!learnedColour) return before;
  const std::vector<std::string> lines =
      SplitLines(ReadBytes(directory / LogFileName(*learnedColour)));
  for (std::size_t record = 0;
       record < static_cast<std::size_t>(moveCount) && 2 * record + 1 < lines.size(); ++record) {
    before[ToBase36(lines[2 * record])] = lines[2 * record + 1] + "\n";
  }
  return before;
}

}  // namespace reversi::testing
