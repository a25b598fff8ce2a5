// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli play: one scripted game, played through the same commands as the window.
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board_text.h"
#include "engine/searcher.h"
#include "game/game.h"
#include "game/synchronous_host.h"
#include "learning/learning_store.h"
#include "tools/cli_commands.h"
#include "ui/board_geometry.h"

namespace reversi::cli {
namespace {

// The square that a move clicks; nothing for a pixel beyond the board, which the game
// would ignore.
using Click = std::optional<int>;

struct PlayOptions {
  bool humanIsWhite = false;
  std::optional<int> level;
  bool noUseLearned = false;
  bool noWriteLearned = false;
  std::string headwork = kDefaultHeadwork;
  std::vector<Click> clicks;
};

// "d3" clicks that square; "px,py" clicks that pixel of the window's board area.
std::optional<Click> ParseClick(const std::string& text) {
  if (const std::optional<int> square = ParseSquareName(text)) return Click{*square};
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  int px = 0;
  int py = 0;
  if (!ParseInt(text.substr(0, comma), 0, kMaxPixel, px) ||
      !ParseInt(text.substr(comma + 1), 0, kMaxPixel, py)) {
    return std::nullopt;
  }
  return Click{ui::SquareAtPixel(px, py)};
}

// Returns an error message, or nothing when the arguments are good.
std::optional<std::string> ParsePlayOptions(const Arguments& args, PlayOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--as") {
      if (i + 1 == args.size()) return "--as needs black or white";
      const std::optional<int> colour = ParseColourName(args[++i]);
      if (!colour) return "--as takes black or white, not " + QuoteArgument(args[i]);
      options.humanIsWhite = *colour == kWhite;
    } else if (arg == "--level") {
      int level = 0;
      if (i + 1 == args.size() || !ParseInt(args[++i], 1, 9, level)) {
        return "--level takes a whole number 1..9";
      }
      options.level = level;
    } else if (arg == "--no-use-learned") {
      options.noUseLearned = true;
    } else if (arg == "--no-write-learned") {
      options.noWriteLearned = true;
    } else if (arg == kHeadworkOption) {
      const std::optional<std::string> folder = TakeOptionValue(args, i);
      if (!folder) return "--headwork needs a folder";
      options.headwork = *folder;
    } else if (arg.starts_with("--")) {
      return "unknown option " + QuoteArgument(arg);
    } else {
      const std::optional<Click> click = ParseClick(arg);
      if (!click) {
        return QuoteArgument(arg) + " is neither a square a1..h8 nor a pixel px,py (0 or more)";
      }
      options.clicks.push_back(*click);
    }
  }
  return std::nullopt;
}

void PrintGame(const GameState& state, const std::vector<std::string>& results) {
  std::printf("{\"moveCount\":%d,\"passCount\":%d,\"gameActive\":%d,\"whiteToMove\":%d,",
              state.moveCount, state.passCount, state.gameActive, state.board.whiteToMove);
  std::printf("\"results\":[");
  for (std::size_t i = 0; i < results.size(); ++i)
    std::printf("%s\"%s\"", i == 0 ? "" : ",", results[i].c_str());
  std::printf("],\"board\":[");
  const std::array<std::string, 8> rows = BoardRows(state.board);
  for (std::size_t y = 0; y < rows.size(); ++y)
    std::printf("%s\"%s\"", y == 0 ? "" : ",", rows[y].c_str());
  std::printf("]}\n");
}

}  // namespace

int RunPlay(const Arguments& args) {
  PlayOptions options;
  if (const std::optional<std::string> error = ParsePlayOptions(args, options)) {
    return UsageError(*error);
  }
  const std::unique_ptr<Searcher> searcher = MakeGameSearcher();
  SynchronousHost host(*searcher);
  LearningStore store(options.headwork);
  Game game(host, store);
  host.Attach(game);

  // The order in which a player would use the menu: level, switches, then a new game.
  if (options.level) game.SetLevel(*options.level);
  if (options.noUseLearned && game.state().useLearned != 0) game.ToggleUseLearned();
  // At levels 1 to 4 writing is already off (the window greys the switch there).
  if (options.noWriteLearned && game.state().writeLearned != 0) game.ToggleWriteLearned();
  if (options.humanIsWhite) {
    game.NewGameAsWhite();
  } else {
    game.NewGameAsBlack();
  }
  if (store.heldByAnotherGame()) {
    std::fprintf(stderr,
                 "reversi-cli: another game holds %s: this game reads its learned moves but "
                 "logs and learns nothing\n",
                 QuoteArgument(store.directory().string()).c_str());
  }
  for (const Click& click : options.clicks) {
    if (click) game.OnSquareClicked(*click);
  }

  PrintGame(game.state(), host.results());
  return 0;
}

}  // namespace reversi::cli
