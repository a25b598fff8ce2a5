// The learning store: the directory of game-record logs and learned-move files.
#pragma once

#include <filesystem>
#include <optional>

#include "core/board.h"

namespace reversi {

// Rooted at a directory ("headwork" in the working directory for the game, a temporary
// one in tests). Every operation opens and closes its files; nothing is cached, and a
// directory that cannot be used only means that nothing is logged or learned.
class LearningStore {
 public:
  explicit LearningStore(std::filesystem::path directory);

  const std::filesystem::path& directory() const { return directory_; }

  // Creates the directory if it is missing and deletes both logs; failures are ignored.
  void PrepareForNewGame() const;
  // The learned move for the position with colourToMove to move: the square stored in its
  // file, if that is a square legal in the position. The file is read anew on every call.
  std::optional<int> LookupLearnedMove(const Board& board, int colourToMove) const;
  // Appends the four records of the move at (x, y) by the side to move to both logs.
  void WriteGameLogs(const Board& board, int x, int y) const;
  // Turns the first moveCount records of the winner's log into learned-move files.
  void LearnFromLog(int winnerColour, int moveCount) const;

  // Where the learned move of the position with colourToMove to move is kept.
  std::filesystem::path LearnedMovePath(const Board& board, int colourToMove) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace reversi
