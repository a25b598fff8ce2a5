// SPDX-License-Identifier: GPL-3.0-or-later
// The one numbering of a square's three states, 0 empty, 1 black, 2 white, and of the side
// to move, 0 black, 1 white: the order in which the position key's digits, the results
// book's two-bit codes and the text forms of a board list them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/types.h"

namespace reversi {

constexpr int ColourCode(int colour) {
  return colour == kBlack ? 1 : colour == kWhite ? 2 : 0;
}

// The side to move as Board::whiteToMove holds it.
constexpr int WhiteToMoveOf(int colourToMove) {
  return colourToMove == kWhite ? 1 : 0;
}

// One character per code, in code order: "012" for the key digits, "-XO" for the position
// text, ".XO" for a board picture; "01" or "XO" for the side to move.
constexpr char ColourMark(int colour, std::string_view marks) {
  return marks[static_cast<std::size_t>(ColourCode(colour))];
}
constexpr char SideMark(int colourToMove, std::string_view marks) {
  return marks[static_cast<std::size_t>(WhiteToMoveOf(colourToMove))];
}

// The colour whose mark is `mark`, or nothing for a character that is no mark.
constexpr std::optional<int> ColourOfMark(char mark, std::string_view marks) {
  constexpr int kColourOfCode[] = {kEmpty, kBlack, kWhite};
  const std::size_t code = marks.find(mark);
  if (code == std::string_view::npos || code > 2) return std::nullopt;
  return kColourOfCode[code];
}
// Board::whiteToMove for the side whose mark is `mark`, or nothing.
constexpr std::optional<int> WhiteToMoveOfMark(char mark, std::string_view marks) {
  const std::size_t code = marks.find(mark);
  if (code == std::string_view::npos || code > 1) return std::nullopt;
  return static_cast<int>(code);
}

}  // namespace reversi
