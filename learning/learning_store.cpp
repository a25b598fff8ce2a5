#include "learning/learning_store.h"

#include <fstream>
#include <system_error>

#include "learning/game_log.h"
#include "learning/learned_move_file.h"
#include "learning/log_learning.h"
#include "learning/position_key.h"

namespace reversi {
namespace {

// A log that cannot be opened is skipped for this move, and so is one that is not a plain
// file: opening a pipe for writing would wait for a reader forever.
void AppendToLog(const std::filesystem::path& log, const std::string& records) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(log, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return;
  std::ofstream file(log, std::ios::binary | std::ios::app);
  if (file) file << records;
}

}  // namespace

LearningStore::LearningStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

void LearningStore::PrepareForNewGame() const {
  std::error_code ignored;
  std::filesystem::create_directory(directory_, ignored);
  std::filesystem::remove(directory_ / kWhiteLogName, ignored);
  std::filesystem::remove(directory_ / kBlackLogName, ignored);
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
  const int mover = board.MoverColour();
  AppendToLog(directory_ / LogFileName(mover), GameLogRecords(board, x, y, mover));
  AppendToLog(directory_ / LogFileName(-mover), GameLogRecords(board, x, y, -mover));
}

void LearningStore::LearnFromLog(int winnerColour, int moveCount) const {
  // White's log for white; black's for black and after a draw.
  LearnFromLogFile(directory_, winnerColour == kWhite ? kWhite : kBlack, moveCount);
}

}  // namespace reversi
