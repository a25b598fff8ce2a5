// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  if (heldByAnotherGame_) readOnlyReason_ = "another game holds the folder";
  if (attempt == HeadworkLock::Attempt::kUnusable) readOnlyReason_ = lock_.problem();
  // No other game writes here now, so a temporary file can only be a killed game's.
  if (attempt == HeadworkLock::Attempt::kTaken) RemoveStaleTemporaryFiles(directory_);
}

void LearningStore::SetReadOnly(std::string reason) {
  writable_ = false;
  readOnlyReason_ = std::move(reason);
}

void LearningStore::PrepareForNewGame() {
  std::error_code ignored;
  std::filesystem::create_directory(directory_, ignored);
  HoldDirectory();
  writable_ = false;
  if (!lock_.held()) return;
  // A lock file can be taken in a folder that cannot be written (kept from a time when it
  // could be): the logs would then be lost one by one without a word.
  if (::access(directory_.c_str(), W_OK | X_OK) != 0) {
    return SetReadOnly(std::string("it cannot be written (") + std::strerror(errno) + ")");
  }
  // Both deletions are tried, whatever the first gives.
  const bool whiteGone = RemoveLog(directory_ / kWhiteLogName);
  const bool blackGone = RemoveLog(directory_ / kBlackLogName);
  if (!whiteGone || !blackGone) return SetReadOnly("its old logs cannot be deleted");
  writable_ = true;
  readOnlyReason_.clear();
}

bool LearningStore::MayWrite() {
  if (!writable_) return false;
  if (lock_.Guards(directory_)) return true;
  SetReadOnly("its lock file was removed or replaced while this game held it");
  return false;
}

std::filesystem::path LearningStore::LearnedMovePath(const Board& board, int colourToMove) const {
  return directory_ / PositionKey(board, colourToMove);
}

std::optional<int> LearningStore::LookupLearnedMove(const Board& board, int colourToMove) const {
  const std::optional<std::string> head = ReadLearnedMoveHead(LearnedMovePath(board, colourToMove));
  if (!head) return std::nullopt;
  return LearnedMoveOfContents(*head, board, colourToMove);
}

void LearningStore::WriteGameLogs(const Board& board, int x, int y) {
  if (!MayWrite()) return;
  // A log that cannot be written (not a plain file, say) is skipped for this move.
  const int mover = board.MoverColour();
  AppendToHeadworkFile(directory_ / LogFileName(mover), GameLogRecords(board, x, y, mover));
  AppendToHeadworkFile(directory_ / LogFileName(-mover), GameLogRecords(board, x, y, -mover));
}

void LearningStore::RewriteGameLogs(const std::vector<LoggedMove>& moves) {
  if (!MayWrite()) return;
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

void LearningStore::LearnFromLog(int winnerColour, int moveCount) {
  if (!MayWrite()) return;
  // White's log for white; black's for black and after a draw.
  LearnFromLogFile(directory_, winnerColour == kWhite ? kWhite : kBlack, moveCount);
}

}  // namespace reversi
