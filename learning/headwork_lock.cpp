// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/headwork_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "learning/headwork_file.h"

namespace reversi {

HeadworkLock::Attempt HeadworkLock::TryTake(const std::filesystem::path& directory) {
  Release();
  // Read access is enough for flock, so a lock file made by another user can be shared.
  FileDescriptor file = OpenHeadworkFile(directory / kLockFileName, O_RDONLY | O_CREAT);
  if (!file.valid()) return Attempt::kUnusable;
  int result = 0;
  do {
    result = ::flock(file.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    return errno == EWOULDBLOCK ? Attempt::kHeldByAnotherGame : Attempt::kUnusable;
  }
  file_ = std::move(file);
  return Attempt::kTaken;
}

bool HeadworkLock::Guards(const std::filesystem::path& directory) const {
  if (!file_.valid()) return false;
  struct stat held {};
  struct stat named {};
  if (::fstat(file_.get(), &held) != 0) return false;
  if (::lstat((directory / kLockFileName).c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace reversi
