// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that lets one game at a time hold a learning directory. Two games that log and
// learn in one directory delete and fill each other's logs, and each learns the other's
// moves; so only the game holding the lock writes there, and any other only reads.
#pragma once

#include <filesystem>
#include <string>

#include "learning/file_descriptor.h"

namespace reversi {

// The lock file inside the directory. No position key can take the name (keys are base-36
// digits, never a dot), nor can a temporary file of a learned move (those end in ".tmp-"
// and hex digits), nor a log.
inline constexpr char kLockFileName[] = ".lock";

// An advisory flock on the directory's lock file, created when missing. The kernel
// releases it when the holder closes it or dies, even by a kill, so a crash never leaves
// the directory held. Locks are per open file: a second lock on the same directory in the
// same process is refused just as in another process.
class HeadworkLock {
 public:
  enum class Attempt { kTaken, kHeldByAnotherGame, kUnusable };

  HeadworkLock() = default;
  HeadworkLock(const HeadworkLock&) = delete;
  HeadworkLock& operator=(const HeadworkLock&) = delete;

  // Takes the lock of the directory without waiting; releases any lock held before.
  // kUnusable: the directory or its lock file cannot be opened (missing, not a directory,
  // no permission, a lock file that is not a plain file).
  Attempt TryTake(const std::filesystem::path& directory);
  bool held() const { return file_.valid(); }
  // After kUnusable, why ("it is not a folder", "its lock file is a link", ...).
  const std::string& problem() const { return problem_; }
  // Whether the lock held is still on the directory's lock file: not when the directory
  // or its lock file was removed or replaced, since another game can lock the new one.
  bool Guards(const std::filesystem::path& directory) const;
  void Release() { file_.Close(); }

 private:
  FileDescriptor file_;
  std::string problem_;
};

}  // namespace reversi
