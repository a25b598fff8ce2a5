// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "learning/file_replace.h"
#include "learning/game_log.h"
#include "learning/headwork_file.h"
#include "learning/learned_move_file.h"
#include "learning/log_learning.h"
#include "learning/position_key.h"

namespace reversi {
namespace {

// Deletes the log; true when it is gone (or was never there).
bool RemoveLog(const std::filesystem::path& log) {
  std::error_code error;
  std::filesystem::remove(log, error);
  return !error;
}

}  // namespace

LearningStore::LearningStore(std::filesystem::path directory) : directory_(std::move(directory)) {
  HoldDirectory();
  // Until a new game, a store that holds the directory may use it as it finds it.
  writable_ = lock_.held();
}

void LearningStore::HoldDirectory() {
  if (lock_.Guards(directory_)) return;
  const HeadworkLock::Attempt attempt = lock_.TryTake(directory_);
  heldByAnotherGame_ = attempt == HeadworkLock::Attempt::kHeldByAnotherGame;
  // No other game writes here now, so a temporary file can only be a killed game's.
  if (attempt == HeadworkLock::Attempt::kTaken) RemoveStaleTemporaryFiles(directory_);
}

void LearningStore::PrepareForNewGame() {
  std::error_code ignored;
  std::filesystem::create_directory(directory_, ignored);
  HoldDirectory();
  writable_ = false;
  if (!lock_.held()) return;
  // Both deletions are tried, whatever the first gives.
  const bool whiteGone = RemoveLog(directory_ / kWhiteLogName);
  const bool blackGone = RemoveLog(directory_ / kBlackLogName);
  writable_ = whiteGone && blackGone;
}

std::filesystem::path LearningStore::LearnedMovePath(const Board& board, int colourToMove) const {
  return directory_ / PositionKey(board, colourToMove);
}

std::optional<int> LearningStore::LookupLearnedMove(const Board& board, int colourToMove) const {
  const std::optional<int> square = ReadLearnedMoveNumber(LearnedMovePath(board, colourToMove));
  if (!square || !IsSquareNumber(*square)) return std::nullopt;
  // A damaged or foreign file may name any square: only a legal one is a learned move.
  Board position = board;
  position.whiteToMove = colourToMove == kWhite ? 1 : 0;
  if (position.IsLegalMove(*square % 8, *square / 8) != 1) return std::nullopt;
  return square;
}

void LearningStore::WriteGameLogs(const Board& board, int x, int y) const {
  if (!writable_) return;
  // A log that cannot be written (not a plain file, say) is skipped for this move.
  const int mover = board.MoverColour();
  AppendToHeadworkFile(directory_ / LogFileName(mover), GameLogRecords(board, x, y, mover));
  AppendToHeadworkFile(directory_ / LogFileName(-mover), GameLogRecords(board, x, y, -mover));
}

void LearningStore::RewriteGameLogs(const std::vector<LoggedMove>& moves) const {
  if (!writable_) return;
  for (const int logColour : {kWhite, kBlack}) {
    std::string records;
    for (const LoggedMove& logged : moves)
      records += GameLogRecords(logged.before, logged.square % 8, logged.square / 8, logColour);
    // The descriptor is checked before anything is cut: a link or a pipe in the log's
    // place is left alone, as every other write leaves it.
    FileDescriptor log = OpenHeadworkFile(directory_ / LogFileName(logColour),
                                          records.empty() ? O_WRONLY : O_WRONLY | O_CREAT);
    if (!log.valid()) continue;
    if (::ftruncate(log.get(), 0) == 0) WriteAll(log.get(), records);
    log.Close();
  }
}

void LearningStore::LearnFromLog(int winnerColour, int moveCount) const {
  if (!writable_) return;
  // White's log for white; black's for black and after a draw.
  LearnFromLogFile(directory_, winnerColour == kWhite ? kWhite : kBlack, moveCount);
}

}  // namespace reversi
