#include "learning/learning_store.h"

#include <system_error>

namespace reversi {

LearningStore::LearningStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

void LearningStore::PrepareForNewGame() const {
  std::error_code ignored;
  std::filesystem::create_directory(directory_, ignored);
  std::filesystem::remove(directory_ / "w_log", ignored);
  std::filesystem::remove(directory_ / "b_log", ignored);
}

std::optional<int> LearningStore::LookupLearnedMove(const Board&, int) const {
  return std::nullopt;  // TODO(learning): position keys and learned-move files
}

void LearningStore::WriteGameLogs(const Board&, int, int) const {}

void LearningStore::LearnFromLog(int, int) const {}

}  // namespace reversi
