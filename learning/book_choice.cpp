// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/book_choice.h"

#include <algorithm>

namespace reversi {
namespace {

// Each legal square with what the book knows of it; squares that are mirror images in a
// symmetric position share one entry.
struct Candidate {
  int square = 0;
  const BookEntry* entry = nullptr;
  bool played() const { return entry != nullptr && entry->games > 0; }
  bool valued() const { return entry != nullptr; }
};

const BookEntry* EntryOf(const std::vector<BookEntry>& entries, int move) {
  for (const BookEntry& entry : entries)
    if (entry.move == move) return &entry;
  return nullptr;
}

// Ranks of the choice, best first.
enum Rank { kKnownWin, kWinToTry, kKnownDraw, kOpen, kUntried, kKnownLoss };

struct Ranked {
  Rank rank;
  // Within the rank, higher is better.
  int score;
};

// A played move that lost is still open while its player has an untried move further
// along its line: it is worth that move's value. Without one it is a known loss. A drawn
// line is left for an untried move along it only when that move promises a win.
Ranked RankOf(const Candidate& candidate) {
  if (!candidate.valued()) return {kUntried, 0};
  const BookEntry& entry = *candidate.entry;
  if (candidate.played()) {
    if (entry.value > 0) return {kKnownWin, entry.value};
    if (entry.value == 0) {
      if (entry.deviation && *entry.deviation > 0) return {kWinToTry, *entry.deviation};
      return {kKnownDraw, 0};
    }
    if (!entry.deviation) return {kKnownLoss, entry.value};
    return {*entry.deviation > 0 ? kWinToTry : kOpen, *entry.deviation};
  }
  if (entry.value > 0) return {kWinToTry, entry.value};
  if (entry.exact) return {entry.value == 0 ? kKnownDraw : kKnownLoss, entry.value};
  return {kOpen, entry.value};
}

}  // namespace

BookChoice ChooseByResult(const Board& board, const std::vector<BookEntry>& entries) {
  BookChoice choice;
  if (entries.empty()) return choice;
  const std::vector<int> legal = board.LegalSquares();
  if (legal.empty()) return choice;
  const BookKey key = MakeBookKey(board, board.MoverColour());

  std::vector<Candidate> candidates;
  for (const int square : legal)
    candidates.push_back({square, EntryOf(entries, BookMoveOf(key, square))});
  const auto better = [](const Candidate& a, const Candidate& b) {
    const Ranked rankedA = RankOf(a);
    const Ranked rankedB = RankOf(b);
    if (rankedA.rank != rankedB.rank) return rankedA.rank < rankedB.rank;
    if (rankedA.score != rankedB.score) return rankedA.score > rankedB.score;
    // An untried move before a line that leads to one as good: the game goes somewhere new.
    if (a.played() != b.played()) return !a.played();
    return a.valued() && a.entry->games > b.entry->games;
  };
  // stable: equal candidates keep the order of the legal squares.
  std::stable_sort(candidates.begin(), candidates.end(), better);
  const Candidate& best = candidates.front();
  if (RankOf(best).rank != kUntried) {
    choice.square = best.square;
    return choice;
  }
  for (const Candidate& candidate : candidates)
    if (RankOf(candidate).rank == kUntried) choice.searchAmong.push_back(candidate.square);
  return choice;
}

}  // namespace reversi
