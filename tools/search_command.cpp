// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli search: the computer's search of one position, as its turn would run it.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/board_text.h"
#include "engine/fast_search.h"
#include "engine/reference_search.h"
#include "engine/searcher.h"
#include "game/game_state.h"
#include "game/levels.h"
#include "tools/cli_commands.h"

namespace reversi::cli {
namespace {

struct SearchOptions {
  std::optional<Board> board;
  std::optional<int> computerColour;
  std::optional<int> moveCount;
  std::optional<int> level;
  // The game's search unless the reference is asked for.
  bool referenceEngine = false;
};

std::optional<std::string> ParseSearchOptions(const Arguments& args, SearchOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) return "unexpected argument " + QuoteArgument(arg);
    if (arg != "--board" && arg != "--computer" && arg != "--move-count" && arg != "--level" &&
        arg != "--engine") {
      return "unknown option " + QuoteArgument(arg);
    }
    if (i + 1 == args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    if (arg == "--board") {
      options.board = ParsePositionText(value);
      if (!options.board) {
        return "--board takes 64 squares of X, O or - (a1, b1, ... h8), a space and X or O "
               "to move";
      }
    } else if (arg == "--computer") {
      options.computerColour = ParseColourName(value);
      if (!options.computerColour) return "--computer takes black or white";
    } else if (arg == "--move-count") {
      int moveCount = 0;
      if (!ParseInt(value, 0, 60, moveCount)) return "--move-count takes a whole number 0..60";
      options.moveCount = moveCount;
    } else if (arg == "--engine") {
      if (value != "reference" && value != "fast") return "--engine takes reference or fast";
      options.referenceEngine = value == "reference";
    } else {
      int level = 0;
      if (!ParseInt(value, kLowestLevel, kHighestLevel, level)) {
        return "--level takes a whole number 1..9";
      }
      options.level = level;
    }
  }
  if (!options.board || !options.computerColour || !options.moveCount) {
    return "search needs --board, --computer and --move-count";
  }
  if (options.board->MoverColour() != *options.computerColour) {
    return "the side to move in --board must be the --computer colour";
  }
  // Every move of a game adds one disc to the four of the start, and the search's depth
  // and evaluation follow the move count: a count that the board cannot have would search
  // a position that no game reaches.
  const int discs = options.board->CountDiscs(kBlack) + options.board->CountDiscs(kWhite);
  if (*options.moveCount != discs - 4) {
    return "--move-count must be the number of discs on --board less 4: " +
           (discs < 4 ? "--board holds fewer than 4 discs"
                      : std::to_string(discs - 4) + ", not " + std::to_string(*options.moveCount));
  }
  return std::nullopt;
}

}  // namespace

int RunSearch(const Arguments& args) {
  SearchOptions options;
  if (const std::optional<std::string> error = ParseSearchOptions(args, options)) {
    return UsageError(*error);
  }
  GameState state;
  state.board = *options.board;
  state.moveCount = *options.moveCount;
  state.humanIsWhite = *options.computerColour == kBlack ? 1 : 0;
  const SearchSettings settings =
      options.level ? SettingsForLevel(*options.level).search : SearchSettings{};
  const SearchRequest request = MakeSearchRequest(state, settings);

  const std::unique_ptr<Searcher> searcher =
      options.referenceEngine ? std::unique_ptr<Searcher>(std::make_unique<ReferenceSearch>())
                              : std::unique_ptr<Searcher>(std::make_unique<FastSearch>());
  const std::atomic<bool> neverStop{false};
  const auto start = std::chrono::steady_clock::now();
  const SearchResult result = searcher->Search(request, neverStop);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;

  const std::string square = IsSquareNumber(result.square) ? SquareName(result.square) : "pass";
  std::printf("{\"square\":\"%s\",\"nodes\":%llu,\"ms\":%.3f}\n", square.c_str(),
              static_cast<unsigned long long>(result.nodes), elapsed.count());
  return 0;
}

}  // namespace reversi::cli
