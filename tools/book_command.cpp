// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli book: what the results book of a headwork folder holds. It only reads the
// book, so it may run beside a game that is writing it.
#include <cstdio>
#include <optional>
#include <string>

#include "core/result_tally.h"
#include "learning/results_book.h"
#include "tools/cli_commands.h"
#include "tools/cli_options.h"

namespace reversi::cli {
namespace {

constexpr int kMostBlock = 1000000;
// How long `book` waits for a game that is writing the book before it says "busy".
constexpr int kBusyWaitMs = 3000;

struct BookOptions {
  std::string headwork = kDefaultHeadwork;
  int block = 20;
};

OptionTable BookOptionTable(BookOptions& options) {
  return {
      {kHeadworkOption, "DIR", "the folder of the results book", Text{&options.headwork}},
      {"--block", "N", "games per row", WholeNumber{&options.block, 1, kMostBlock}},
  };
}

constexpr char kBookNotes[] =
    "      games, positions and moves of the book, then the computer's results\n"
    "      per block of games in the order they were played";

// One row: "1-20  won drawn lost  win rate".
void PrintBlock(const std::string& label, const ResultTally& tally) {
  const int games = tally.games();
  std::printf("%-13s %5d %5d %5d  %6.1f %%\n", label.c_str(), tally.won, tally.drawn, tally.lost,
              games == 0 ? 0.0 : 100.0 * tally.won / games);
}

}  // namespace

std::string BookHelp() {
  BookOptions defaults;
  return CommandHelp("book", BookOptionTable(defaults), {}, kBookNotes);
}

int RunBook(const Arguments& args) {
  BookOptions options;
  if (const std::optional<std::string> error =
          ParseOptions("book", args, BookOptionTable(options))) {
    return OptionError("book", *error);
  }
  const std::filesystem::path file = std::filesystem::path(options.headwork) / kResultsBookName;
  const ResultsBook::Opening opening =
      ResultsBook::Open(file, ResultsBook::Access::kRead, kBusyWaitMs);
  if (!opening.book) {
    std::fprintf(stderr, "reversi-cli: %s\n",
                 opening.notice.empty()
                     ? ("no results book in " + QuoteArgument(options.headwork)).c_str()
                     : opening.notice.c_str());
    return 1;
  }
  // Every page read, so that a book damaged inside is not shown as a smaller book.
  BookTrouble trouble = opening.book->CheckPages();
  std::optional<BookSummary> read;
  if (trouble == BookTrouble::kNone) {
    read = opening.book->FullSummary();
    if (!read) {
      trouble = opening.book->lastTrouble() == BookTrouble::kNone ? BookTrouble::kDamaged
                                                                  : opening.book->lastTrouble();
    }
  }
  if (trouble != BookTrouble::kNone) {
    std::fprintf(stderr, "reversi-cli: the results book %s cannot be read: %s%s\n", file.c_str(),
                 BookTroubleWords(trouble), trouble == BookTrouble::kBusy ? "; try again" : "");
    return 1;
  }
  const BookSummary& summary = *read;
  std::printf("results book %s: %lld games, %lld positions, %lld moves\n", file.c_str(),
              summary.games, summary.positions, summary.entries);
  std::printf("%-13s %5s %5s %5s  %8s\n", "games", "won", "drawn", "lost", "win rate");
  ResultTally block;
  const int count = static_cast<int>(summary.results.size());
  for (int i = 0; i < count; ++i) {
    block.Add(summary.results[i]);
    if ((i + 1) % options.block == 0 || i + 1 == count) {
      PrintBlock(
          std::to_string(i / options.block * options.block + 1) + "-" + std::to_string(i + 1),
          block);
      block = ResultTally();
    }
  }
  return 0;
}

}  // namespace reversi::cli
