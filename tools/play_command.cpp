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
#include "game/levels.h"
#include "game/synchronous_host.h"
#include "game/transcript.h"
#include "learning/learning_store.h"
#include "tools/cli_commands.h"
#include "tools/cli_options.h"
#include "ui/board_geometry.h"

namespace reversi::cli {
namespace {

// The square that a move clicks; nothing for a pixel beyond the board, which the game
// would ignore.
using Click = std::optional<int>;

struct PlayOptions {
  std::string colour = "black";
  std::optional<int> level;
  bool noUseLearned = false;
  bool noWriteLearned = false;
  bool useResultsBook = false;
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

OptionTable PlayOptionTable(PlayOptions& options) {
  return {
      {"--as", "COLOUR", "the human's colour", Choice{&options.colour, {"black", "white"}}},
      {"--level", "N", "the computer's level",
       OptionalWholeNumber{&options.level, kLowestLevel, kTopLevel, "the start-up search"}},
      {"--no-use-learned", "", "play without the learned moves", Switch{&options.noUseLearned}},
      {"--no-write-learned", "", "neither log nor learn", Switch{&options.noWriteLearned}},
      {kHeadworkOption, "DIR", "the folder of logs and learned moves", Text{&options.headwork}},
      {kLearnResultsOption, "", kLearnResultsHelp, Switch{&options.useResultsBook}},
  };
}

constexpr char kPlayTrailer[] = "[MOVE ...]";
constexpr char kPlayNotes[] =
    "      MOVE: a square a1..h8, clicked at its centre, or a pixel px,py";

// Returns an error message, or nothing when the arguments are good.
std::optional<std::string> ParsePlayOptions(const Arguments& args, PlayOptions& options) {
  return ParseOptions("play", args, PlayOptionTable(options),
                      [&](const std::string& arg) -> std::optional<std::string> {
                        const std::optional<Click> click = ParseClick(arg);
                        if (!click) {
                          return QuoteArgument(arg) +
                                 " is neither a square a1..h8 nor a pixel px,py (0 or more)";
                        }
                        options.clicks.push_back(*click);
                        return std::nullopt;
                      });
}

// The passes of the game, from its events: who passed, after how many moves.
class PassList : public GameObserver {
 public:
  explicit PassList(const Game& game) : game_(game) {}
  void OnNewGame() override { passes_.clear(); }
  void OnPass(int colour) override { passes_.push_back({colour, game_.state().moveCount}); }

  struct Pass {
    int colour;
    int afterMove;
  };
  const std::vector<Pass>& passes() const { return passes_; }

 private:
  const Game& game_;
  std::vector<Pass> passes_;
};

// The fields after the board: "passes":[{"colour":"white","afterMove":23},...] and
// "transcript":"f5d6c3...".
void PrintRecord(const Game& game, const PassList& passes) {
  std::printf(",\"passes\":[");
  for (std::size_t i = 0; i < passes.passes().size(); ++i) {
    const PassList::Pass& pass = passes.passes()[i];
    std::printf("%s{\"colour\":\"%s\",\"afterMove\":%d}", i == 0 ? "" : ",",
                pass.colour == kWhite ? "white" : "black", pass.afterMove);
  }
  std::printf("],\"transcript\":\"%s\"", Transcript(game.moves()).c_str());
}

void PrintGame(const Game& game, const std::vector<std::string>& results, const PassList& passes) {
  const GameState& state = game.state();
  std::printf("{\"moveCount\":%d,\"passCount\":%d,\"gameActive\":%d,\"whiteToMove\":%d,",
              state.moveCount, state.passCount, state.gameActive, state.board.whiteToMove);
  std::printf("\"results\":[");
  for (std::size_t i = 0; i < results.size(); ++i)
    std::printf("%s\"%s\"", i == 0 ? "" : ",", results[i].c_str());
  std::printf("],\"board\":[");
  const std::array<std::string, 8> rows = BoardRows(state.board);
  for (std::size_t y = 0; y < rows.size(); ++y)
    std::printf("%s\"%s\"", y == 0 ? "" : ",", rows[y].c_str());
  std::printf("]");
  PrintRecord(game, passes);
  std::printf("}\n");
}

}  // namespace

std::string PlayHelp() {
  PlayOptions defaults;
  return CommandHelp("play", PlayOptionTable(defaults), kPlayTrailer, kPlayNotes);
}

int RunPlay(const Arguments& args) {
  PlayOptions options;
  if (const std::optional<std::string> error = ParsePlayOptions(args, options)) {
    return OptionError("play", *error);
  }
  const std::unique_ptr<Searcher> searcher = MakeGameSearcher();
  SynchronousHost host(*searcher);
  LearningStore store(options.headwork);
  Game game(host, store);
  host.Attach(game);
  PassList passes(game);
  game.AddObserver(passes);

  // The order in which a player would use the menu: level, switches, then a new game.
  if (options.level) game.SetLevel(*options.level);
  if (options.level == kLearnedLevel) WarnIfNoLearnedWeights();
  if (options.noUseLearned && game.state().useLearned) game.ToggleUseLearned();
  // At levels 1 to 4 writing is already off (the window greys the switch there).
  if (options.noWriteLearned && game.state().writeLearned) game.ToggleWriteLearned();
  if (options.useResultsBook) game.ToggleResultsBook();
  if (options.colour == "white") {
    game.NewGameAsWhite();
  } else {
    game.NewGameAsBlack();
  }
  ReportReadOnlyHeadwork(store);
  for (const Click& click : options.clicks) {
    if (click) game.OnSquareClicked(*click);
  }
  for (const std::string& notice : host.notices())
    std::fprintf(stderr, "reversi-cli: %s\n", notice.c_str());
  // The finished game's values go into the book before the program ends.
  game.WaitForBookValues();

  PrintGame(game, host.results(), passes);
  return 0;
}

}  // namespace reversi::cli
