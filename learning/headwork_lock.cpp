// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/headwork_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "learning/headwork_file.h"

namespace reversi {

namespace {

// Why the lock file could not be opened, from the error of the open (0 when it opened but
// was no plain file of one link).
std::string OpenProblem(int error) {
  switch (error) {
    case 0:
      return "its lock file is not a plain file of one link";
    case ENOENT:
      return "it does not exist";
    case ENOTDIR:
      return "it is not a folder";
    case ELOOP:
      return "its lock file is a symbolic link";
    case EISDIR:
      return "its lock file is a folder";
    default:
      return std::string("its lock file cannot be opened (") + std::strerror(error) + ")";
  }
}

}  // namespace

HeadworkLock::Attempt HeadworkLock::TryTake(const std::filesystem::path& directory) {
  Release();
  problem_.clear();
  errno = 0;
  // Read access is enough for flock, so a lock file made by another user can be shared.
  FileDescriptor file = OpenHeadworkFile(directory / kLockFileName, O_RDONLY | O_CREAT);
  if (!file.valid()) {
    problem_ = OpenProblem(errno);
    return Attempt::kUnusable;
  }
  int result = 0;
  do {
    result = ::flock(file.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0 && errno == EWOULDBLOCK) return Attempt::kHeldByAnotherGame;
  if (result != 0) {
    problem_ = std::string("its lock file cannot be locked (") + std::strerror(errno) + ")";
    return Attempt::kUnusable;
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
