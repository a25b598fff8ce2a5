// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a learning folder after two reversi-cli play games ran side by side in it (see
// parallel_games.sh): the logs must be exactly one whole game of a game that held the
// folder, every learned file must be sound, and with one holder the folder must hold what
// it held before plus what that game alone learns from its own log.
// Usage: parallel_games_check HEADWORK BEFORE A_OUT A_ERR A_AS A_LEVEL B_OUT B_ERR B_AS B_LEVEL
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "core/board_text.h"
#include "game/game_result.h"
#include "learning/headwork_lock.h"
#include "tests/support/game_files_check.h"
#include "tests/support/learned_file_check.h"
#include "tests/support/learning_files.h"
#include "tests/support/play_json.h"

namespace reversi {
namespace {

using testing::Between;
using testing::IntField;
using testing::ReadBytes;

// What one game printed and said, and how it was started.
struct PlayedGame {
  int moveCount = -1;
  int gameActive = -1;
  std::string results;
  std::optional<Board> board;
  bool heldTheFolder = false;
  int humanIsWhite = 0;
  int level = 0;
};

PlayedGame ReadGame(char** args) {
  PlayedGame game;
  const std::string json = ReadBytes(args[0]);
  game.moveCount = IntField(json, "moveCount");
  game.gameActive = IntField(json, "gameActive");
  game.results = Between(json, "\"results\":[", ']');
  std::string rows = Between(json, "\"board\":[", ']');
  std::erase(rows, '"');
  std::replace(rows.begin(), rows.end(), ',', '\n');
  game.board = BoardFromPicture(rows);
  game.heldTheFolder = ReadBytes(args[1]).find("another game holds") == std::string::npos;
  game.humanIsWhite = std::string(args[2]) == "white" ? 1 : 0;
  game.level = std::atoi(args[3]);
  return game;
}

// The log that the game learned from; nothing when it learned nothing (levels 1 to 4
// leave writing off; an unfinished game has no end to learn at).
std::optional<int> LearnedColour(const PlayedGame& game) {
  if (game.level < 5 || game.gameActive != 0) return std::nullopt;
  GameResult result = GameResult::kDraw;
  if (game.results == "\"You Win!\"") result = GameResult::kWin;
  if (game.results == "\"You Lose!\"") result = GameResult::kLoss;
  return LearningColour(result, game.humanIsWhite);
}

int Check(char** argv) {
  const std::filesystem::path headwork = argv[1];
  const PlayedGame a = ReadGame(argv + 3);
  const PlayedGame b = ReadGame(argv + 7);

  testing::LoggedGame logged;
  const bool rebuilt = static_cast<bool>(testing::RebuildGameFromLogs(headwork, logged));
  const auto wrote = [&](const PlayedGame& game) {
    return rebuilt && game.heldTheFolder && game.board && logged.after.cells == game.board->cells &&
           logged.moves.size() == static_cast<std::size_t>(game.moveCount);
  };
  const bool mixed = !wrote(a) && !wrote(b);

  int files = 0;
  int faults = 0;
  for (const auto& entry : std::filesystem::directory_iterator(headwork)) {
    const std::string name = entry.path().filename().string();
    if (name == kWhiteLogName || name == kBlackLogName || name == kLockFileName) continue;
    ++files;
    if (const std::optional<std::string> fault = testing::LearnedFileFault(entry.path())) {
      ++faults;
      std::cerr << *fault << "\n";
    }
  }
  // -1: both held the folder in turn (the first had ended), so the first one's log is gone.
  int learnedAsAlone = -1;
  if (a.heldTheFolder != b.heldTheFolder) {
    const PlayedGame& holder = a.heldTheFolder ? a : b;
    learnedAsAlone =
        testing::FilesAfterLearning(headwork, testing::LearnedFiles(argv[2]), LearnedColour(holder),
                                    holder.moveCount) == testing::LearnedFiles(headwork);
  }
  const char* holders = a.heldTheFolder && b.heldTheFolder ? "both"
                        : a.heldTheFolder                  ? "A"
                        : b.heldTheFolder                  ? "B"
                                                           : "none";
  std::cout << "holder=" << holders << " mixed=" << mixed << " files=" << files
            << " faults=" << faults << " learnedAsAlone=" << learnedAsAlone << "\n";
  return 0;
}

}  // namespace
}  // namespace reversi

int main(int argc, char** argv) {
  if (argc != 11) {
    std::cerr << "usage: parallel_games_check HEADWORK BEFORE A_OUT A_ERR A_AS A_LEVEL B_OUT "
                 "B_ERR B_AS B_LEVEL\n";
    return 2;
  }
  return reversi::Check(argv);
}
