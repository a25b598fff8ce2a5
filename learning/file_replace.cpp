// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "learning/headwork_file.h"
#include "learning/position_key.h"

namespace reversi {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::size_t kSuffixDigits = 16;

// Creates a file that did not exist before under a name that no position key can take
// (keys never start with a dot). Returns its descriptor, invalid on failure.
FileDescriptor CreateUniqueFile(const std::filesystem::path& target,
                                std::filesystem::path& created) {
  std::random_device entropy;
  std::mt19937_64 generator(entropy());
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    char suffix[kSuffixDigits + 1];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(generator()));
    // Appended piece by piece: GCC 12 at -O3 warns falsely about "." + std::string.
    std::string name(".");
    name += target.filename().string();
    name += kTemporaryMarker;
    name += suffix;
    created = target.parent_path() / name;
    FileDescriptor file = OpenHeadworkFile(created, O_WRONLY | O_CREAT | O_EXCL);
    if (file.valid() || errno != EEXIST) return file;
  }
  return FileDescriptor();
}

bool IsSuffixDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) {
  std::filesystem::path temporary;
  FileDescriptor file = CreateUniqueFile(path, temporary);
  if (!file.valid()) return false;
  bool written = WriteAll(file.get(), contents);
  // A failed close can be the first report of a failed write.
  if (!file.Close()) written = false;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool IsTemporaryFileName(std::string_view name) {
  if (name.size() < 1 + kTemporaryMarker.size() + kSuffixDigits || name.front() != '.') {
    return false;
  }
  const std::string_view key =
      name.substr(1, name.size() - 1 - kTemporaryMarker.size() - kSuffixDigits);
  const std::string_view marker = name.substr(1 + key.size(), kTemporaryMarker.size());
  const std::string_view suffix = name.substr(name.size() - kSuffixDigits);
  if (!IsPositionKeyName(key) || marker != kTemporaryMarker) return false;
  for (char c : suffix) {
    if (!IsSuffixDigit(c)) return false;
  }
  return true;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::directory_iterator entry(directory, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::filesystem::path& path = entry->path();
    // unlink removes a link itself, never what it points to, and leaves a directory alone.
    if (IsTemporaryFileName(path.filename().string())) ::unlink(path.c_str());
  }
}

}  // namespace reversi
