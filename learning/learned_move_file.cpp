// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learned_move_file.h"

#include <unistd.h>

#include <cerrno>

#include "core/colour_code.h"
#include "learning/headwork_file.h"

namespace reversi {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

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

std::string_view LearnedMoveHead(std::string_view contents) {
  contents = contents.substr(0, kLearnedMoveReadLimit);
  const std::size_t lineBreak = contents.find('\n');
  return lineBreak == std::string_view::npos ? contents : contents.substr(0, lineBreak + 1);
}

std::optional<int> LearnedMoveOfContents(std::string_view contents, const Board& board,
                                         int colourToMove) {
  const std::optional<int> square = ParseLeadingInteger(LearnedMoveHead(contents));
  if (!square || !IsSquareNumber(*square)) return std::nullopt;
  // A damaged or foreign file may name any square: only a legal one is a learned move.
  Board position = board;
  position.whiteToMove = WhiteToMoveOf(colourToMove);
  if (position.IsLegalMove(*square % 8, *square / 8) != 1) return std::nullopt;
  return square;
}

std::optional<std::string> ReadLearnedMoveHead(const std::filesystem::path& path) {
  // A pipe without a writer cannot hold the game, and nothing but a regular file is read.
  const FileDescriptor file = OpenRegularFileToRead(path);
  if (!file.valid()) return std::nullopt;

  std::string head;
  char buffer[kLearnedMoveReadLimit];
  while (head.size() < kLearnedMoveReadLimit && head.find('\n') == std::string::npos) {
    const ssize_t count = ::read(file.get(), buffer, kLearnedMoveReadLimit - head.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    head.append(buffer, static_cast<std::size_t>(count));
  }
  return std::string(LearnedMoveHead(head));
}

}  // namespace reversi
