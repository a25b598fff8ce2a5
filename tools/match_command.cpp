// SPDX-License-Identifier: GPL-3.0-or-later
// reversi-cli match: the computer, exactly as the game plays it (level, learned moves,
// headwork), against an opponent for many whole games, with figures per block of games.
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/searcher.h"
#include "game/game.h"
#include "learning/learning_store.h"
#include "tools/cli_commands.h"
#include "tools/match_game.h"
#include "tools/match_host.h"
#include "tools/match_opponent.h"
#include "tools/match_report.h"

namespace reversi::cli {
namespace {

constexpr int kMostOpeningPlies = 20;
constexpr int kMostGames = 1000000;
constexpr int kMostTimeoutSeconds = 24 * 3600;

struct MatchOptions {
  std::string opponent = "random";
  int games = 100;
  int level = 5;
  int seed = 1;
  int openings = 0;
  int block = 25;
  std::string gamesOut;
  std::string headwork = "headwork";
  bool noUseLearned = false;
  bool noWriteLearned = false;
  int gtpTimeout = 30;
  bool progress = true;
};

// Returns an error message, or nothing when the arguments are good.
std::optional<std::string> ParseMatchOptions(const Arguments& args, MatchOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    auto number = [&](int lowest, int highest, int& value) -> std::optional<std::string> {
      if (!hasValue || !ParseInt(args[++i], lowest, highest, value)) {
        return arg + " takes a whole number " + std::to_string(lowest) + ".." +
               std::to_string(highest);
      }
      return std::nullopt;
    };
    auto text = [&](std::string& value) -> std::optional<std::string> {
      if (!hasValue || args[i + 1].empty()) return arg + " needs a value";
      value = args[++i];
      return std::nullopt;
    };
    std::optional<std::string> error;
    if (arg == "--opponent") {
      error = text(options.opponent);
    } else if (arg == "--games") {
      error = number(1, kMostGames, options.games);
    } else if (arg == "--level") {
      error = number(1, 9, options.level);
    } else if (arg == "--seed") {
      error = number(0, std::numeric_limits<int>::max(), options.seed);
    } else if (arg == "--openings") {
      error = number(0, kMostOpeningPlies, options.openings);
    } else if (arg == "--block") {
      error = number(1, kMostGames, options.block);
    } else if (arg == "--games-out") {
      error = text(options.gamesOut);
    } else if (arg == "--headwork") {
      error = text(options.headwork);
    } else if (arg == "--gtp-timeout") {
      error = number(1, kMostTimeoutSeconds, options.gtpTimeout);
    } else if (arg == "--no-use-learned") {
      options.noUseLearned = true;
    } else if (arg == "--no-write-learned") {
      options.noWriteLearned = true;
    } else if (arg == "--no-progress") {
      options.progress = false;
    } else {
      error = "unknown argument " + QuoteArgument(arg);
    }
    if (error) return error;
  }
  const std::string& opponent = options.opponent;
  int level = 0;
  const bool good = opponent == "random" ||
                    (opponent.starts_with("level:") && ParseInt(opponent.substr(6), 1, 9, level)) ||
                    (opponent.starts_with("gtp:") && opponent.size() > 4);
  if (!good)
    return "--opponent takes random, level:K (K 1..9) or gtp:COMMAND, not " +
           QuoteArgument(opponent);
  return std::nullopt;
}

int MatchFailure(int gameNumber, const std::string& message) {
  std::fprintf(stderr, "reversi-cli: match stopped in game %d: %s\n", gameNumber, message.c_str());
  return 1;
}

}  // namespace

int RunMatch(const Arguments& args) {
  MatchOptions options;
  if (const std::optional<std::string> error = ParseMatchOptions(args, options)) {
    return UsageError(*error);
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> gamesOut(nullptr, std::fclose);
  if (!options.gamesOut.empty()) {
    // Close-on-exec ("e"): an engine started later does not inherit the file.
    gamesOut.reset(std::fopen(options.gamesOut.c_str(), "we"));
    if (!gamesOut) {
      std::fprintf(stderr, "reversi-cli: cannot write %s\n",
                   QuoteArgument(options.gamesOut).c_str());
      return 1;
    }
  }

  const std::uint32_t seed = static_cast<std::uint32_t>(options.seed);
  std::unique_ptr<MatchOpponent> opponent;
  try {
    opponent = MakeOpponent(options.opponent, seed, options.gtpTimeout);
  } catch (const MatchError& error) {
    std::fprintf(stderr, "reversi-cli: %s\n", error.what());
    return 1;
  }
  // The openings draw from a stream of their own, so that they are the same whatever the
  // opponent draws.
  std::seed_seq openingSeed{seed, 0x6f70656eu};
  std::mt19937 openingRandom(openingSeed);

  const std::unique_ptr<Searcher> searcher = MakeGameSearcher();
  MatchHost host(*searcher);
  LearningStore store(options.headwork);
  Game game(host, store);
  host.Attach(game);
  // The order in which a player would use the menu: level, switches, then the games.
  game.SetLevel(options.level);
  if (options.noUseLearned && game.state().useLearned != 0) game.ToggleUseLearned();
  if (options.noWriteLearned && game.state().writeLearned != 0) game.ToggleWriteLearned();

  std::printf(
      "level %d, use learned %s, write learned %s, against %s, %d games, seed %d, "
      "openings %d, headwork %s\n%s\n",
      options.level, game.state().useLearned != 0 ? "on" : "off",
      game.state().writeLearned != 0 ? "on" : "off", options.opponent.c_str(), options.games,
      options.seed, options.openings, options.headwork.c_str(), TallyHeader().c_str());
  std::fflush(stdout);

  GameTally all;
  GameTally block;
  // Learning may help one colour and hurt the other: the computer copies the winner.
  GameTally asBlack;
  GameTally asWhite;
  MatchProgress progress(options.games);
  std::vector<int> opening;
  for (int number = 1; number <= options.games; ++number) {
    // Colours alternate; each pair of games shares its opening.
    const bool firstOfPair = number % 2 == 1;
    if (firstOfPair) opening = RandomOpening(openingRandom, options.openings);
    GameRecord record;
    try {
      record = PlayMatchGame(game, host, *opponent, firstOfPair ? kBlack : kWhite, opening);
    } catch (const MatchError& error) {
      if (options.progress) progress.Clear();
      return MatchFailure(number, error.what());
    }
    if (gamesOut) std::fprintf(gamesOut.get(), "%s\n", GameJson(number, record).c_str());
    all.Add(record);
    block.Add(record);
    (record.computerColour == kBlack ? asBlack : asWhite).Add(record);
    if (block.games() == options.block || number == options.games) {
      const std::string label =
          std::to_string(number - block.games() + 1) + "-" + std::to_string(number);
      if (options.progress) progress.Clear();
      std::printf("%s\n", block.Row(label).c_str());
      std::fflush(stdout);
      block = GameTally();
    }
    if (options.progress) progress.GameDone(number);
  }
  if (options.progress) progress.Clear();
  std::printf("%s\n%s\n%s\n", all.Row("all").c_str(), asBlack.Row("as black").c_str(),
              asWhite.Row("as white").c_str());
  try {
    opponent->Finish();
  } catch (const MatchError& error) {
    std::fprintf(stderr, "reversi-cli: %s\n", error.what());
  }
  if (gamesOut && std::fflush(gamesOut.get()) != 0) {
    std::fprintf(stderr, "reversi-cli: cannot write %s\n", QuoteArgument(options.gamesOut).c_str());
    return 1;
  }
  return 0;
}

}  // namespace reversi::cli
