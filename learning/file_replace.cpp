#include "learning/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace reversi {
namespace {

// Creates a file that did not exist before under a name that no position key can take
// (keys never start with a dot). Returns its descriptor, or -1.
int CreateUniqueFile(const std::filesystem::path& target, std::filesystem::path& created) {
  std::random_device entropy;
  std::mt19937_64 generator(entropy());
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(generator()));
    // Appended piece by piece: GCC 12 at -O3 warns falsely about "." + std::string.
    std::string name(".");
    name += target.filename().string();
    name += ".tmp-";
    name += suffix;
    created = target.parent_path() / name;
    // 0666 before the umask: the mode an ordinary create of the file would give.
    const int fd =
        ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) {
  std::filesystem::path temporary;
  const int fd = CreateUniqueFile(path, temporary);
  if (fd < 0) return false;
  bool written = WriteAll(fd, contents);
  // A failed close can be the first report of a failed write.
  if (::close(fd) != 0) written = false;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace reversi
