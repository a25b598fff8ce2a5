// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli search: the computer's search of one position, as its turn would run it.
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
#include "tools/cli_options.h"

namespace reversi::cli {
namespace {

struct SearchOptions {
  std::optional<Board> board;
  std::string computer;
  std::optional<int> moveCount;
  std::optional<int> level;
  // The game's search unless the reference is asked for.
  std::string engine = "fast";
};

OptionTable SearchOptionTable(SearchOptions& options) {
  return {
      {"--board", "POSITION", "the position", BoardOption(options.board), true},
      {"--computer", "COLOUR", "the computer's colour, to move",
       Choice{&options.computer, {"black", "white"}}, true},
      {"--move-count", "N", "moves played so far: the discs less 4",
       OptionalWholeNumber{&options.moveCount, 0, kFullBoardMoves, ""}, true},
      {"--level", "N", "the computer's level",
       OptionalWholeNumber{&options.level, kLowestLevel, kTopLevel, "the start-up search"}},
      {"--engine", "NAME", "the game's search or the plain reference one",
       Choice{&options.engine, {"reference", "fast"}}},
  };
}

std::optional<std::string> ParseSearchOptions(const Arguments& args, SearchOptions& options) {
  if (std::optional<std::string> error = ParseOptions("search", args, SearchOptionTable(options)))
    return error;
  if (options.board->MoverColour() != *ParseColourName(options.computer)) {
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

std::string SearchHelp() {
  SearchOptions defaults;
  return CommandHelp("search", SearchOptionTable(defaults));
}

int RunSearch(const Arguments& args) {
  SearchOptions options;
  if (const std::optional<std::string> error = ParseSearchOptions(args, options)) {
    return OptionError("search", *error);
  }
  GameState state;
  state.board = *options.board;
  state.moveCount = *options.moveCount;
  state.humanIsWhite = options.computer == "black" ? 1 : 0;
  const SearchSettings settings =
      options.level ? SettingsForLevel(*options.level).search : SearchSettings{};
  const SearchRequest request = MakeSearchRequest(state, settings);

  if (settings.learnedEvaluation) WarnIfNoLearnedWeights();
  // The learned level is searched as the game does; the designed levels by the engine asked.
  const std::unique_ptr<Searcher> searcher =
      options.engine == "reference" ? std::unique_ptr<Searcher>(std::make_unique<ReferenceSearch>())
      : settings.learnedEvaluation  ? MakeGameSearcher()
                                    : std::unique_ptr<Searcher>(std::make_unique<FastSearch>());
  const auto start = std::chrono::steady_clock::now();
  const SearchResult result = searcher->Search(request);
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;

  const std::string square = IsSquareNumber(result.square) ? SquareName(result.square) : "pass";
  std::printf("{\"square\":\"%s\",\"nodes\":%llu,\"ms\":%.3f}\n", square.c_str(),
              static_cast<unsigned long long>(result.nodes), elapsed.count());
  return 0;
}

}  // namespace reversi::cli
