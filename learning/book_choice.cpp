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
enum Rank { kKnownWin, kUntriedWin, kKnownDraw, kOpen, kUntried, kKnownLoss };

Rank RankOf(const Candidate& candidate) {
  if (!candidate.valued()) return kUntried;
  const BookEntry& entry = *candidate.entry;
  if (entry.value > 0) return candidate.played() ? kKnownWin : kUntriedWin;
  if (entry.value == 0 && candidate.played()) return kKnownDraw;
  // A loss that rests on exact values only is known; one that rests on an estimate (a
  // search of an untried move here or further along the line) is still open.
  if (entry.exact) return kKnownLoss;
  return kOpen;
}

}  // namespace

BookChoice ChooseByResult(const Board& board, const std::vector<BookEntry>& entries) {
  BookChoice choice;
  if (entries.empty()) return choice;
  const std::vector<int> legal = board.LegalSquares();
  if (legal.empty()) return choice;
  const BookKey key = MakeBookKey(board, board.MoverColour());

  std::vector<Candidate> candidates;
  for (const int square : legal) candidates.push_back({square, EntryOf(entries, BookMoveOf(key, square))});
  const auto better = [](const Candidate& a, const Candidate& b) {
    const Rank rankA = RankOf(a);
    const Rank rankB = RankOf(b);
    if (rankA != rankB) return rankA < rankB;
    if (!a.valued()) return false;
    // Within a rank: the higher value, then the move seen in more games.
    if (a.entry->value != b.entry->value) return a.entry->value > b.entry->value;
    return a.entry->games > b.entry->games;
  };
  // stable: equal candidates keep the order of the legal squares.
  std::stable_sort(candidates.begin(), candidates.end(), better);
  const Candidate& best = candidates.front();
  if (RankOf(best) != kUntried) {
    choice.square = best.square;
    return choice;
  }
  for (const Candidate& candidate : candidates)
    if (RankOf(candidate) == kUntried) choice.searchAmong.push_back(candidate.square);
  return choice;
}

}  // namespace reversi
