// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a move by the results the book holds: a known win first, then the better of
// a known draw and the best untried move, a known loss last. A move that lost but leads
// to an untried move of the same player further on counts as that untried move, so the
// computer goes back along a lost line to its most promising untried move, and never
// plays the same lost line to its end twice against the same replies.
#pragma once

#include <optional>
#include <vector>

#include "core/board.h"
#include "learning/results_book.h"

namespace reversi {

struct BookChoice {
  // The square to play, or nothing when the book leaves the choice to the search.
  std::optional<int> square;
  // When the book leaves it to the search: the legal squares the search may choose from
  // (the untried ones when every known move lost); empty: any legal square.
  std::vector<int> searchAmong;
};

// The move for the side to move of the board, given the book's entries of its key. A
// position without entries, or without a legal square, is left to the search.
BookChoice ChooseByResult(const Board& board, const std::vector<BookEntry>& entries);

}  // namespace reversi
