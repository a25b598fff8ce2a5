// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli match: the computer, exactly as the game plays it (level, learned moves,
// headwork), against an opponent for many whole games, with figures per block of games.
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/searcher.h"
#include "game/game.h"
#include "game/levels.h"
#include "game/results_recorder.h"
#include "learning/learning_store.h"
#include "learning/results_book.h"
#include "tools/cli_commands.h"
#include "tools/cli_options.h"
#include "tools/match_child_process.h"
#include "tools/match_game.h"
#include "tools/match_host.h"
#include "tools/match_opponent.h"
#include "tools/match_report.h"
#include "tools/signal_watch.h"

namespace reversi::cli {
namespace {

constexpr int kMostOpeningPlies = 20;
constexpr int kMostGames = 1000000;
constexpr int kMostTimeoutSeconds = 24 * 3600;
constexpr int kMatchLevel = 5;

struct MatchOptions {
  std::string opponent = "random";
  int games = 100;
  int level = kMatchLevel;
  int seed = 1;
  int openings = 0;
  int block = 25;
  std::string gamesOut;
  std::string headwork = kDefaultHeadwork;
  bool noUseLearned = false;
  bool noWriteLearned = false;
  bool useResultsBook = false;
  int gtpTimeout = 30;
  bool noProgress = false;
};

// random, level:K or gtp:COMMAND with a command.
bool IsOpponentName(const std::string& name) {
  int level = 0;
  return name == "random" ||
         (name.starts_with("level:") && ParseInt(name.substr(6), kLowestLevel, kTopLevel, level)) ||
         (name.starts_with("gtp:") && name.size() > 4);
}

OptionTable MatchOptionTable(MatchOptions& options) {
  return {
      {"--opponent", "WHO", "the computer's opponent",
       Parsed{[&options](const std::string& name) {
                if (!IsOpponentName(name)) return false;
                options.opponent = name;
                return true;
              },
              "random, level:K (K 1..10) or gtp:COMMAND", "random"}},
      {"--games", "N", "games to play", WholeNumber{&options.games, 1, kMostGames}},
      {"--level", "N", "the computer's level",
       WholeNumber{&options.level, kLowestLevel, kTopLevel}},
      {"--seed", "S", "seed of the openings and the random opponent",
       WholeNumber{&options.seed, 0, std::numeric_limits<int>::max()}},
      {"--openings", "PLIES", "random plies that open each pair of games",
       WholeNumber{&options.openings, 0, kMostOpeningPlies}},
      {"--block", "N", "games per summary row", WholeNumber{&options.block, 1, kMostGames}},
      {"--games-out", "FILE", "one JSON line per game into FILE", Text{&options.gamesOut}},
      {kHeadworkOption, "DIR", "the folder of logs and learned moves", Text{&options.headwork}},
      {"--no-use-learned", "", "play without the learned moves", Switch{&options.noUseLearned}},
      {"--no-write-learned", "", "neither log nor learn", Switch{&options.noWriteLearned}},
      {kLearnResultsOption, "", kLearnResultsHelp, Switch{&options.useResultsBook}},
      {"--gtp-timeout", "SECONDS", "the longest wait for a whole answer of the engine",
       WholeNumber{&options.gtpTimeout, 1, kMostTimeoutSeconds}},
      {"--no-progress", "", "no progress line on standard error", Switch{&options.noProgress}},
  };
}

constexpr char kMatchNotes[] =
    "      COMMAND: a program and its arguments, split at spaces, run without a shell";

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// What the games run on: the options, the computer as the game plays and the opponent.
struct MatchSetup {
  MatchSetup(const MatchOptions& matchOptions, FileHandle games,
             std::unique_ptr<MatchOpponent> theOpponent)
      : options(matchOptions),
        gamesOut(std::move(games)),
        opponent(std::move(theOpponent)),
        searcher(MakeGameSearcher()),
        host(*searcher),
        store(options.headwork),
        game(host, store) {
    host.Attach(game);
  }

  MatchOptions options;
  FileHandle gamesOut;
  std::unique_ptr<MatchOpponent> opponent;
  std::unique_ptr<Searcher> searcher;
  MatchHost host;
  LearningStore store;
  Game game;
};

// The figures of the whole match. Learning may help one colour and hurt the other: the
// computer copies the winner.
struct MatchTallies {
  GameTally all;
  GameTally asBlack;
  GameTally asWhite;
};

// Opens the games file and starts the opponent, then the computer, with the switches set
// in the order in which a player would use the menu: level, switches. Nothing after
// saying on standard error why not. The engine's process group is kept in engineGroup.
std::unique_ptr<MatchSetup> SetUpMatch(const MatchOptions& options, std::atomic<int>& engineGroup) {
  FileHandle gamesOut(nullptr, std::fclose);
  if (!options.gamesOut.empty()) {
    // Close-on-exec ("e"): an engine started later does not inherit the file.
    gamesOut.reset(std::fopen(options.gamesOut.c_str(), "we"));
    if (!gamesOut) {
      std::fprintf(stderr, "reversi-cli: cannot write %s\n",
                   QuoteArgument(options.gamesOut).c_str());
      return nullptr;
    }
  }
  std::unique_ptr<MatchOpponent> opponent;
  try {
    opponent = MakeOpponent(options.opponent, static_cast<std::uint32_t>(options.seed),
                            options.gtpTimeout, engineGroup);
  } catch (const MatchError& error) {
    std::fprintf(stderr, "reversi-cli: %s\n", error.what());
    return nullptr;
  }
  auto setup = std::make_unique<MatchSetup>(options, std::move(gamesOut), std::move(opponent));
  Game& game = setup->game;
  game.SetLevel(options.level);
  if (options.level == kLearnedLevel) WarnIfNoLearnedWeights();
  if (options.noUseLearned && game.state().useLearned) game.ToggleUseLearned();
  if (options.noWriteLearned && game.state().writeLearned) game.ToggleWriteLearned();
  // The folder made and its lock taken now, as the first game would, so that the header
  // can tell whether the games can learn at all.
  setup->store.PrepareForNewGame();
  ReportReadOnlyHeadwork(setup->store);
  if (options.useResultsBook) game.ToggleResultsBook();
  return setup;
}

// "on", "off", or "off (why)" when the switch is on but the folder cannot be written.
std::string WriteLearnedState(const MatchSetup& setup) {
  if (!setup.game.state().writeLearned) return "off";
  if (setup.store.writable()) return "on";
  return "off (" + setup.store.readOnlyReason() + ")";
}

// With the results book on, the last columns of a summary row: the share of the
// computer's moves that the book chose, and the positions it holds after the row's games.
std::string BookColumns(MatchSetup& setup, const GameTally& tally) {
  if (!setup.options.useResultsBook) return {};
  ResultsBook* book = setup.store.results().book();
  char columns[64];
  std::snprintf(columns, sizeof columns, "  %6.1f %%  %9lld", tally.BookShare(),
                book == nullptr ? 0LL : book->Summary().positions);
  return columns;
}

// ", learn results on", with why no game will go into the book when none can.
std::string ResultsBookState(MatchSetup& setup) {
  if (!setup.options.useResultsBook) return {};
  if (!setup.store.holdsDirectory())
    return ", learn results on (read only: another game holds the folder)";
  const BookTrouble trouble = setup.store.results().trouble();
  if (trouble == BookTrouble::kNone) return ", learn results on";
  return std::string(", learn results on (not recorded: ") + BookTroubleWords(trouble) + ")";
}

void PrintMatchHeader(MatchSetup& setup) {
  const MatchOptions& options = setup.options;
  const GameState& state = setup.game.state();
  std::printf(
      "level %d, use learned %s, write learned %s, against %s, %d games, seed %d, "
      "openings %d, headwork %s%s\n%s%s\n",
      options.level, state.useLearned ? "on" : "off", WriteLearnedState(setup).c_str(),
      options.opponent.c_str(), options.games, options.seed, options.openings,
      options.headwork.c_str(), ResultsBookState(setup).c_str(), TallyHeader().c_str(),
      options.useResultsBook ? "      book  positions" : "");
  std::fflush(stdout);
}

// Plays every game, a summary row after each block. Returns 0, or 1 after saying on
// standard error which game stopped the match and why.
int PlayMatchGames(MatchSetup& setup, MatchTallies& tallies, const std::atomic<int>& stopSignal) {
  const MatchOptions& options = setup.options;
  // The openings draw from a stream of their own, so that they are the same whatever the
  // opponent draws.
  std::seed_seq openingSeed{static_cast<std::uint32_t>(options.seed), 0x6f70656eu};
  std::mt19937 openingRandom(openingSeed);
  GameTally block;
  MatchProgress progress(options.games);
  std::vector<int> opening;
  for (int number = 1; number <= options.games; ++number) {
    // Colours alternate; each pair of games shares its opening.
    const bool firstOfPair = number % 2 == 1;
    if (firstOfPair) opening = RandomOpening(openingRandom, options.openings);
    GameRecord record;
    const int recordedBefore = setup.game.bookRecords().recorded;
    try {
      record = PlayMatchGame(setup.game, setup.host, *setup.opponent, firstOfPair ? kBlack : kWhite,
                             opening);
    } catch (const MatchError& error) {
      // A signal that stops the match kills the engine too: the engine's end is not the
      // reason, and the signal's watch ends the process in a moment.
      while (stopSignal.load() != 0)
        std::this_thread::sleep_for(std::chrono::seconds(1));
      if (!options.noProgress) progress.Clear();
      std::fprintf(stderr, "reversi-cli: match stopped in game %d: %s\n", number, error.what());
      return 1;
    }
    // The game's values are in the book before the next game asks it.
    setup.game.WaitForBookValues();
    record.bookRecorded = setup.game.bookRecords().recorded > recordedBefore;
    if (setup.gamesOut)
      std::fprintf(setup.gamesOut.get(), "%s\n", GameJson(number, record).c_str());
    tallies.all.Add(record);
    block.Add(record);
    (record.computerColour == kBlack ? tallies.asBlack : tallies.asWhite).Add(record);
    if (block.games() == options.block || number == options.games) {
      const std::string label =
          std::to_string(number - block.games() + 1) + "-" + std::to_string(number);
      if (!options.noProgress) progress.Clear();
      std::printf("%s%s\n", block.Row(label).c_str(), BookColumns(setup, block).c_str());
      std::fflush(stdout);
      block = GameTally();
    }
    if (!options.noProgress) progress.GameDone(number);
  }
  if (!options.noProgress) progress.Clear();
  return 0;
}

// The summary of the whole match, then the opponent told that it is over. Returns 0, or 1
// when the games file could not be written.
int ReportMatch(MatchSetup& setup, const MatchTallies& tallies) {
  std::printf("%s%s\n%s\n%s\n", tallies.all.Row("all").c_str(),
              BookColumns(setup, tallies.all).c_str(), tallies.asBlack.Row("as black").c_str(),
              tallies.asWhite.Row("as white").c_str());
  if (setup.options.useResultsBook) {
    // Every game that should have gone into the book is counted one way or the other.
    const BookRecordTally& book = setup.game.bookRecords();
    std::printf("results book: %d games recorded, %d not recorded%s\n", book.recorded,
                book.notRecorded,
                book.notRecorded == 0
                    ? ""
                    : (std::string(" (") + BookTroubleWords(book.lastReason) + ")").c_str());
  }
  try {
    setup.opponent->Finish();
  } catch (const MatchError& error) {
    std::fprintf(stderr, "reversi-cli: %s\n", error.what());
  }
  if (setup.gamesOut && std::fflush(setup.gamesOut.get()) != 0) {
    std::fprintf(stderr, "reversi-cli: cannot write %s\n",
                 QuoteArgument(setup.options.gamesOut).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

std::string MatchHelp() {
  MatchOptions defaults;
  return CommandHelp("match", MatchOptionTable(defaults), {}, kMatchNotes);
}

int RunMatch(const Arguments& args) {
  MatchOptions options;
  if (const std::optional<std::string> error =
          ParseOptions("match", args, MatchOptionTable(options))) {
    return OptionError("match", *error);
  }
  // The engine runs in a process group of its own, which the terminal's Ctrl+C or hang-up
  // does not reach: a signal that ends the match kills that group first. Made before any
  // thread, so that the signals come to it.
  std::atomic<int> engineGroup{-1};
  std::atomic<int> stopSignal{0};
  const SignalWatch endingSignals(
      {SIGINT, SIGTERM, SIGHUP}, [&engineGroup, &stopSignal](int signal) {
        stopSignal.store(signal);
        std::fprintf(stderr, "reversi-cli: match stopped by signal %d (%s)\n", signal,
                     ::strsignal(signal));
        if (const int group = engineGroup.load(); group > 0) {
          ::kill(-group, SIGKILL);
          while (::waitpid(-group, nullptr, 0) > 0 || errno == EINTR) {
          }
        }
        KillAdoptedProcesses();
        DieBySignal(signal);
      });
  const std::unique_ptr<MatchSetup> setup = SetUpMatch(options, engineGroup);
  if (!setup) return 1;
  PrintMatchHeader(*setup);
  MatchTallies tallies;
  if (const int failed = PlayMatchGames(*setup, tallies, stopSignal)) return failed;
  return ReportMatch(*setup, tallies);
}

}  // namespace reversi::cli
