// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/book_valuer.h"

#include <algorithm>

#include "engine/bitboard.h"
#include "engine/endgame_solver.h"
#include "engine/searcher.h"
#include "game/levels.h"
#include "learning/book_key.h"

namespace reversi {
namespace {

// The solver's table: 2^18 buckets of 64 bytes, small beside the game's own.
constexpr int kSolverTableLog2 = 18;
// A search's score is weights and mobility before the end: kept within the range of a
// disc difference so that it ranks beside the exact values.
constexpr int kMostDiscs = 64;

int EmptySquares(const Board& board) {
  return static_cast<int>(std::count(board.cells.begin(), board.cells.end(), kEmpty));
}

// The position as white to move sees it, with black and white exchanged when black is to
// move: the evaluation then counts the side to move's own moves for it (a search for
// black carries the mobility sign that the levels are designed with, which misjudges
// black's alternatives).
Board AsWhiteToMove(const Board& board) {
  if (board.whiteToMove != 0) return board;
  Board swapped = board;
  for (int& cell : swapped.cells)
    cell = -cell;
  swapped.whiteToMove = 1;
  return swapped;
}

// The value for the side to move of the position after `square`, searched `depth` plies
// deeper from there.
int SearchedValue(const Board& position, int square, int depth, Searcher& searcher) {
  Board after = position;
  after.Play(square);
  const int mover = position.MoverColour();
  int sign = -1;
  if (!after.HasLegalMove()) {
    if (!after.HasLegalMoveFor(mover)) {
      return mover * (after.CountDiscs(kBlack) - after.CountDiscs(kWhite));
    }
    after.ToggleSideToMove();
    sign = 1;
  }
  SearchRequest request;
  request.board = AsWhiteToMove(after);
  request.moveCount = kFullBoardMoves - EmptySquares(after);
  request.humanIsWhite = 0;  // the computer plays white: the evaluation without the quirk
  request.endgameThreshold = kFullBoardMoves - kBookExactEmpties;
  request.rootDepth = std::min(depth, EmptySquares(after));
  const SearchResult result = searcher.Search(request);
  return std::clamp(sign * result.score, -kMostDiscs, kMostDiscs);
}

}  // namespace

std::vector<BookValue> ValuePosition(const Board& position, int computerColour,
                                     const SearchSettings& level, ResultsBook& book,
                                     Searcher& searcher, EndgameSolver& solver) {
  std::vector<BookValue> values;
  const BookKey key = MakeBookKey(position, position.MoverColour());
  const std::vector<BookEntry> entries = book.EntriesAt(key.bytes);
  if (EmptySquares(position) <= kBookExactEmpties) {
    if (EveryMoveExact(position, key, entries)) return values;
    const EndgameSolution solution = solver.Solve(ToBitPosition(position), true);
    if (solution.moves.empty()) {
      values.push_back({key.bytes, kNoMove, solution.score, true});
    }
    for (const EndgameMoveScore& move : solution.moves)
      values.push_back({key.bytes, BookMoveOf(key, move.square), move.score, true});
    return values;
  }
  if (position.MoverColour() != computerColour) return values;
  // The best untried move, once: it stays the best until it is played.
  const auto known = [&](int move) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const BookEntry& e) { return e.move == move; });
  };
  if (std::any_of(entries.begin(), entries.end(), [](const BookEntry& e) { return e.games == 0; }))
    return values;
  std::optional<BookValue> best;
  for (const int square : position.LegalSquares()) {
    const int move = BookMoveOf(key, square);
    if (known(move)) continue;
    const int value =
        SearchedValue(position, square,
                      std::min(level.searchDepth, kHighestLevel) + kBookExtraDepth - 1, searcher);
    if (!best || value > best->value) best = BookValue{key.bytes, move, value, false};
  }
  if (best) values.push_back(*best);
  return values;
}

BookValuer::BookValuer(std::filesystem::path bookFile)
    : bookFile_(std::move(bookFile)), thread_([this] { Run(); }) {}

BookValuer::~BookValuer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void BookValuer::Value(const BookGame& game, const SearchSettings& level) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({game, level});
  }
  changed_.notify_all();
}

void BookValuer::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BookValuer::Run() {
  std::unique_ptr<Searcher> searcher;
  std::unique_ptr<EndgameSolver> solver;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    // Made on first use: a game that never finishes with the book on costs nothing.
    if (!searcher) searcher = MakeGameSearcher();
    if (!solver) solver = std::make_unique<EndgameSolver>(1, kSolverTableLog2);
    ValueGame(job, *searcher, *solver);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      busy_ = false;
    }
    changed_.notify_all();
  }
}

void BookValuer::ValueGame(const Job& job, Searcher& searcher, EndgameSolver& solver) {
  const std::optional<ReplayedGame> replayed = ReplayBookGame(job.game);
  if (!replayed) return;
  std::unique_ptr<ResultsBook> book =
      ResultsBook::Open(bookFile_, ResultsBook::Access::kUpdate).book;
  if (!book) return;
  std::vector<BookValue> values;
  for (const Board& position : replayed->positions) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return;
    }
    const std::vector<BookValue> found =
        ValuePosition(position, job.game.computerColour, job.level, *book, searcher, solver);
    values.insert(values.end(), found.begin(), found.end());
  }
  if (!values.empty()) book->StoreValues(values, job.game);
}

}  // namespace reversi
