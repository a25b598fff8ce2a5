// SPDX-License-Identifier: GPL-3.0-or-later
// The learning store: the directory of game-record logs and learned-move files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "learning/headwork_lock.h"

namespace reversi {

// A move as the logs record it: the position it was played in (the mover to move) and
// its square.
struct LoggedMove {
  Board before;
  int square = 0;
};

// Rooted at a directory ("headwork" in the working directory for the game, a temporary
// one in tests). Every operation opens and closes its files; nothing is cached, and a
// directory that cannot be used only means that nothing is logged or learned.
//
// One game at a time holds the directory: the store takes the directory's lock when it is
// made (if the directory exists) and at every new game until it has it, and keeps it until
// it is destroyed, so the lock lasts as long as the game program runs. A store without the
// lock still reads learned moves, but deletes, logs and learns nothing: another game is
// writing there. Nothing latches: the next new game tries again.
//
// The holder checks before every append to the logs, and before learning, that its lock
// still guards the directory's lock file: when that file was removed or replaced (someone
// deleted the folder under a running game), another game can lock the new one, so this
// game stops logging and learning until its next new game takes the lock again.
class LearningStore {
 public:
  explicit LearningStore(std::filesystem::path directory);
  LearningStore(const LearningStore&) = delete;
  LearningStore& operator=(const LearningStore&) = delete;

  const std::filesystem::path& directory() const { return directory_; }

  // Creates the directory if it is missing, takes its lock if this store does not hold it
  // yet (a store that has just taken it removes the temporary files that a killed game
  // left), and deletes both logs. Logging and learning are on for the game that follows
  // only when the store holds the lock and both logs are gone: a log that stays would mix
  // an old game's records into the new one's learning. Failures are otherwise ignored.
  void PrepareForNewGame();
  // Whether this game writes the logs and learns: the store holds the directory's lock,
  // and the last new game could delete the old logs.
  bool writable() const { return writable_; }
  // Whether the last attempt to take the lock found another game holding the directory.
  bool heldByAnotherGame() const { return heldByAnotherGame_; }
  // Why this game neither logs nor learns ("another game holds the folder", "it is not a
  // folder", ...); empty while it does.
  const std::string& readOnlyReason() const { return readOnlyReason_; }

  // The learned move for the position with colourToMove to move: the square stored in its
  // file, if that is a square legal in the position. The file is read anew on every call.
  std::optional<int> LookupLearnedMove(const Board& board, int colourToMove) const;
  // Appends the four records of the move at (x, y) by the side to move to both logs.
  void WriteGameLogs(const Board& board, int x, int y);
  // Makes both logs hold exactly the records of these moves, in order (after a
  // take-back): each log is cut to nothing and written anew through the same checked
  // descriptor; a log that is missing is created only when there is a move to write.
  void RewriteGameLogs(const std::vector<LoggedMove>& moves);
  // Turns the first moveCount records of the winner's log into learned-move files.
  void LearnFromLog(int winnerColour, int moveCount);

  // Where the learned move of the position with colourToMove to move is kept.
  std::filesystem::path LearnedMovePath(const Board& board, int colourToMove) const;

 private:
  // Takes the lock unless it is held and still guards the directory.
  void HoldDirectory();
  // Whether this game may write now: writable, and the lock still guards the directory
  // (when it does not, writing stops until the next new game).
  bool MayWrite();
  void SetReadOnly(std::string reason);

  std::filesystem::path directory_;
  HeadworkLock lock_;
  bool writable_ = false;
  bool heldByAnotherGame_ = false;
  std::string readOnlyReason_;
};

}  // namespace reversi
