// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/log_learning.h"

#include <unistd.h>

#include <cerrno>
#include <istream>
#include <streambuf>

#include "learning/file_replace.h"
#include "learning/game_log.h"
#include "learning/headwork_file.h"
#include "learning/position_key.h"

namespace reversi {
namespace {

// A move line as the logs write it: no sign and no leading zero, so that the learned file,
// which receives these bytes unchanged, holds a square in its own format.
std::optional<int> SquareOfMoveLine(std::string_view line) {
  if (line.empty() || line.back() != '\n') return std::nullopt;
  line.remove_suffix(1);
  if (line.empty() || line.size() > 2) return std::nullopt;
  for (char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  if (line.size() == 2 && line[0] == '0') return std::nullopt;
  const int square = line.size() == 1 ? line[0] - '0' : (line[0] - '0') * 10 + (line[1] - '0');
  if (!IsSquareNumber(square)) return std::nullopt;
  return square;
}

// Reads an open descriptor as a stream, so that the log is checked as an open file (a
// plain file, opened without waiting) and then read line by line through ReadLogLine.
class DescriptorInputBuffer : public std::streambuf {
 public:
  explicit DescriptorInputBuffer(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override {
    ssize_t count = 0;
    do {
      count = ::read(fd_, buffer_, sizeof buffer_);
    } while (count < 0 && errno == EINTR);
    if (count <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + count);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  int fd_;
  char buffer_[4096];
};

// The learnable records among the first moveCount records, read a line at a time by
// nextLine(line), which gives false at the end of the log.
template <class NextLine>
std::vector<LearnableRecord> CollectRecords(NextLine nextLine, int logColour, int moveCount) {
  std::vector<LearnableRecord> records;
  std::string recordLine;
  std::string moveLine;
  // Every record read counts, learnable or not; the two lines of a record are read
  // whatever the first one held, so the records after a damaged one stay in step.
  for (int record = 0; record < moveCount; ++record) {
    if (!nextLine(recordLine)) break;
    if (!nextLine(moveLine)) moveLine.clear();
    StripNewline(recordLine);
    if (!LearnableSquare(recordLine, moveLine, logColour)) continue;
    records.push_back({recordLine, moveLine});
  }
  return records;
}

}  // namespace

void StripNewline(std::string& line) {
  const std::size_t lineFeed = line.find('\n');
  if (lineFeed != std::string::npos) line.resize(lineFeed);
}

bool ReadLogLine(std::istream& log, std::string& line) {
  if (!std::getline(log, line)) return false;
  // getline stops at the end of the stream without a line feed only on a cut last line.
  if (!log.eof()) line += '\n';
  return true;
}

std::optional<int> LearnableSquare(std::string_view recordLine, std::string_view moveLine,
                                   int logColour) {
  if (recordLine.size() != static_cast<std::size_t>(kKeyDigitCount) ||
      recordLine.back() != ColourToMoveDigit(logColour)) {
    return std::nullopt;
  }
  const std::optional<Board> position = PositionFromKeyDigits(recordLine);
  const std::optional<int> square = SquareOfMoveLine(moveLine);
  if (!position || !square) return std::nullopt;
  if (position->IsLegalMove(*square % 8, *square / 8) != 1) return std::nullopt;
  return square;
}

std::vector<LearnableRecord> LearnableRecords(std::string_view log, int logColour, int moveCount) {
  // Lines as ReadLogLine gives them, straight from memory.
  const auto nextLine = [&log](std::string& line) {
    if (log.empty()) return false;
    const std::size_t lineFeed = log.find('\n');
    const std::size_t length = lineFeed == std::string_view::npos ? log.size() : lineFeed + 1;
    line.assign(log.substr(0, length));
    log.remove_prefix(length);
    return true;
  };
  return CollectRecords(nextLine, logColour, moveCount);
}

void LearnFromLogFile(const std::filesystem::path& directory, int logColour, int moveCount) {
  // Only a plain file is read: a pipe in its place would hold the game at its end.
  const FileDescriptor file = OpenRegularFileToRead(directory / LogFileName(logColour));
  if (!file.valid()) return;
  DescriptorInputBuffer buffer(file.get());
  std::istream log(&buffer);
  const auto nextLine = [&log](std::string& line) { return ReadLogLine(log, line); };
  for (const LearnableRecord& record : CollectRecords(nextLine, logColour, moveCount)) {
    // A file that cannot be replaced keeps its old move; the other records still count.
    ReplaceFileContents(directory / ToBase36(record.keyDigits), record.moveLine);
  }
}

}  // namespace reversi
