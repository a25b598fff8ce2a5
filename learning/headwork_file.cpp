// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/headwork_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace reversi {

FileDescriptor OpenHeadworkFile(const std::filesystem::path& path, int accessFlags) {
  // O_NONBLOCK: opening a pipe for writing would otherwise wait for a reader for ever, and
  // opening one for reading would wait for a writer. It changes nothing for a regular file.
  FileDescriptor file(
      ::open(path.c_str(), accessFlags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (!file.valid()) return file;
  struct stat status {};
  // One link: a hard link put in place of the file would carry the writes elsewhere.
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
    return FileDescriptor();
  }
  return file;
}

FileDescriptor OpenRegularFileToRead(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!file.valid()) return file;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return FileDescriptor();
  return file;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool AppendToHeadworkFile(const std::filesystem::path& path, std::string_view contents) {
  FileDescriptor file = OpenHeadworkFile(path, O_WRONLY | O_APPEND | O_CREAT);
  if (!file.valid()) return false;
  const bool written = WriteAll(file.get(), contents);
  return file.Close() && written;
}

}  // namespace reversi
