// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's costs at the size a long-played book reaches: a book of N finished
// games (100,000 by default) is filled, then measured: recording one more finished game
// (one transaction, values backed up along its line), looking up one position, and the
// size of the file. Targets: a record under 100 ms, a lookup under 1 ms, the book of
// 100,000 games under 500 MB.
//
// The games are seeded random games: they share far fewer positions than games of one
// player against the computer, so the book is as large as such a count of games makes it.
//
// Usage: results_book_bench [--games N] [--dir DIR]   (DIR: an empty folder, kept afterwards;
//   by default a temporary one, removed)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "learning/book_key.h"
#include "learning/results_book.h"
#include "tests/support/book_games.h"

namespace reversi {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timings {
  double mean = 0;
  double worst = 0;
};

template <typename Work>
Timings Time(int times, Work work) {
  Timings timings;
  for (int i = 0; i < times; ++i) {
    const Clock::time_point start = Clock::now();
    work(i);
    const double ms = MillisecondsSince(start);
    timings.mean += ms / times;
    timings.worst = std::max(timings.worst, ms);
  }
  return timings;
}

int Run(int games, std::filesystem::path directory) {
  const std::filesystem::path file = directory / kResultsBookName;
  auto book = ResultsBook::Open(file, ResultsBook::Access::kWrite).book;
  if (!book) {
    std::fprintf(stderr, "results_book_bench: cannot open %s\n", file.c_str());
    return 1;
  }
  std::printf("filling %s with %d games\n", file.c_str(), games);
  const int report = std::max(1, games / 10);
  Clock::time_point chunk = Clock::now();
  for (int seed = 1; seed <= games; ++seed) {
    if (!book->RecordGame(testing::RandomBookGame(static_cast<std::uint32_t>(seed)))) {
      std::fprintf(stderr, "results_book_bench: game %d not recorded\n", seed);
      return 1;
    }
    if (seed % report == 0) {
      std::printf("  %7d games, %.2f ms a game over the last %d\n", seed,
                  MillisecondsSince(chunk) / report, report);
      std::fflush(stdout);
      chunk = Clock::now();
    }
  }
  constexpr int kRecords = 200;
  const Timings record = Time(kRecords, [&](int i) {
    book->RecordGame(testing::RandomBookGame(static_cast<std::uint32_t>(games + 1 + i)));
  });
  // Positions of games in the book, from their openings to their ends.
  std::vector<std::string> keys;
  for (int seed = 1; seed <= 100; ++seed) {
    const BookGame game =
        testing::RandomBookGame(static_cast<std::uint32_t>(seed * 997 % games + 1));
    Board board = game.start;
    for (const int move : game.moves) {
      keys.push_back(MakeBookKey(board, board.MoverColour()).bytes);
      if (move == kNoMove) {
        board.ToggleSideToMove();
      } else {
        board.Play(move);
      }
    }
  }
  std::size_t found = 0;
  const Timings lookup = Time(static_cast<int>(keys.size()), [&](int i) {
    found += book->EntriesAt(keys[static_cast<std::size_t>(i)]).empty() ? 0 : 1;
  });
  const BookSummary summary = book->Summary();
  const double megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
  std::printf(
      "book: %lld games, %lld positions, %lld moves, %.1f MB (target under 500 MB at 100,000 "
      "games)\n",
      summary.games, summary.positions, summary.entries, megabytes);
  std::printf("record a finished game: mean %.2f ms, worst %.2f ms of %d (target under 100 ms)\n",
              record.mean, record.worst, kRecords);
  std::printf(
      "look up a position: mean %.3f ms, worst %.3f ms of %zu, %zu found (target under 1 ms)\n",
      lookup.mean, lookup.worst, keys.size(), found);
  return 0;
}

}  // namespace
}  // namespace reversi

int main(int argc, char** argv) {
  int games = 100000;
  std::filesystem::path directory;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--games") == 0) games = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--dir") == 0) directory = argv[i + 1];
  }
  const bool temporary = directory.empty();
  if (temporary) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "results-book-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    directory = pattern;
  }
  const int status = reversi::Run(games, directory);
  if (temporary) std::filesystem::remove_all(directory);
  return status;
}
