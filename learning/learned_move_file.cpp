#include "learning/learned_move_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace reversi {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Owns one descriptor, so every path out of a read closes it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<int> ParseLeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i]))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
  long value = 0;
  // The caller reads a few characters only; the cap just keeps a long text from overflowing.
  constexpr long kCap = 1'000'000;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kCap) value = kCap;
  }
  return static_cast<int>(negative ? -value : value);
}

std::optional<std::string> ReadLearnedMoveHead(const std::filesystem::path& path) {
  // Non-blocking, so that a pipe without a writer cannot hold the game; fstat then rejects
  // everything that is not a regular file before a byte is read.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  std::string head;
  char buffer[kLearnedMoveReadLimit];
  while (head.size() < kLearnedMoveReadLimit && head.find('\n') == std::string::npos) {
    const ssize_t count = ::read(file.get(), buffer, kLearnedMoveReadLimit - head.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    head.append(buffer, static_cast<std::size_t>(count));
  }
  // Only the first line counts.
  const std::size_t lineBreak = head.find('\n');
  if (lineBreak != std::string::npos) head.resize(lineBreak + 1);
  return head;
}

std::optional<int> ReadLearnedMoveNumber(const std::filesystem::path& path) {
  const std::optional<std::string> head = ReadLearnedMoveHead(path);
  if (!head) return std::nullopt;
  return ParseLeadingInteger(*head);
}

}  // namespace reversi
