// SPDX-License-Identifier: GPL-3.0-or-later
// The public endgame positions with known exact results, read from tests/data/*.obf.
//
// One position a line: the 66-character position text, ';', then moves with their exact
// final disc difference for the side to move, best first ("G8:+18;").
#pragma once

#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/board_text.h"

namespace reversi {

struct SuiteMove {
  int square = 0;
  int score = 0;
};

struct SuitePosition {
  // Numbered as in the suite: the first line of fforum-20-39.obf is position 20.
  int number = 0;
  Board board;
  // Every listed move, best first.
  std::vector<SuiteMove> moves;
  int Empties() const {
    int empties = 0;
    for (const int cell : board.cells)
      empties += cell == kEmpty ? 1 : 0;
    return empties;
  }
};

// The positions of one file, numbered from `firstNumber`; empty when the file cannot be
// read or a line is malformed, so a test fails visibly rather than checking less.
inline std::vector<SuitePosition> ReadEndgameSuite(const std::string& path, int firstNumber) {
  std::vector<SuitePosition> positions;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    SuitePosition position;
    position.number = firstNumber + static_cast<int>(positions.size());
    const std::optional<Board> board = ParsePositionText(line.substr(0, 66));
    if (!board || line.size() < 67 || line[66] != ';') return {};
    position.board = *board;
    std::size_t at = 67;
    while (at < line.size()) {
      while (at < line.size() && line[at] == ' ')
        ++at;
      if (at == line.size()) break;
      const std::size_t end = line.find(';', at);
      const std::string item = line.substr(at, end == std::string::npos ? end : end - at);
      at = end == std::string::npos ? line.size() : end + 1;
      const std::size_t colon = item.find(':');
      if (colon != 2) return {};
      std::string name = item.substr(0, 2);
      for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const std::optional<int> square = ParseSquareName(name);
      if (!square) return {};
      position.moves.push_back({*square, std::stoi(item.substr(3))});
    }
    if (position.moves.empty()) return {};
    positions.push_back(position);
  }
  return positions;
}

}  // namespace reversi
