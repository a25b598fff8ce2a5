// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an arbitrary log with the learning's reader, in memory. Nothing may crash; every
// record it would learn must be one that a separate reading of the log finds at that
// place: a record line of 64 square digits and the log's colour digit, a move line of a
// square without a leading zero and a line feed, the move legal in the position.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "learning/log_learning.h"

namespace {

// The log's first `most` lines, each with its line feed when it has one.
std::vector<std::string_view> Lines(std::string_view log, std::size_t most) {
  std::vector<std::string_view> lines;
  while (!log.empty() && lines.size() < most) {
    const std::size_t end = log.find('\n');
    const std::size_t length = end == std::string_view::npos ? log.size() : end + 1;
    lines.push_back(log.substr(0, length));
    log.remove_prefix(length);
  }
  return lines;
}

// The learnable records of the log, found with the test support's own key decoding.
std::vector<reversi::LearnableRecord> ExpectedRecords(std::string_view log, int colour,
                                                      int moveCount) {
  using namespace reversi;
  const std::vector<std::string_view> lines = Lines(log, 2 * static_cast<std::size_t>(moveCount));
  std::vector<LearnableRecord> records;
  for (std::size_t record = 0; record < static_cast<std::size_t>(moveCount); ++record) {
    if (2 * record >= lines.size()) break;
    std::string recordLine(lines[2 * record]);
    const std::string moveLine(2 * record + 1 < lines.size() ? lines[2 * record + 1] : "");
    if (!recordLine.empty() && recordLine.back() == '\n') recordLine.pop_back();
    const std::optional<Board> board = testing::BoardOfKeyDigits(recordLine);
    if (!board || board->MoverColour() != colour) continue;
    const std::optional<int> move = testing::MoveOfLearnedContents(moveLine);
    if (!move || !board->IsLegalSquare(*move)) continue;
    records.push_back({recordLine, moveLine});
  }
  return records;
}

}  // namespace

// Input: one byte for the log's colour (bit 0: white), one for moveCount (taken mod 61: a
// game learns from at most its 60 moves), then the log's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace reversi;
  if (size < 2) return 0;
  const int colour = (data[0] & 1) != 0 ? kWhite : kBlack;
  const int moveCount = data[1] % (kFullBoardMoves + 1);
  const std::string_view log(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::vector<LearnableRecord> records = LearnableRecords(log, colour, moveCount);
  const std::vector<LearnableRecord> expected = ExpectedRecords(log, colour, moveCount);
  if (records.size() != expected.size()) std::abort();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].keyDigits != expected[i].keyDigits ||
        records[i].moveLine != expected[i].moveLine) {
      std::abort();
    }
  }
  return 0;
}
