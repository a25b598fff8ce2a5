// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents that play inside reversi-cli: a seeded random player and the computer's
// own search at a fixed level.
#include <atomic>
#include <random>

#include "engine/searcher.h"
#include "game/levels.h"
#include "tools/cli_commands.h"
#include "tools/match_gtp_opponent.h"
#include "tools/match_opponent.h"

namespace reversi::cli {
namespace {

// Any legal square with the same chance. Only the raw output of the generator is used, so
// a seed gives the same games on every machine and library.
class RandomOpponent : public MatchOpponent {
 public:
  explicit RandomOpponent(std::uint32_t seed) : random_(seed) {}

  void StartGame() override {}
  int ChooseMove(const Board& board, int, const std::vector<Ply>&) override {
    const std::vector<int> squares = LegalSquaresByNumber(board);
    if (squares.empty()) return kNoMove;
    return squares[random_() % squares.size()];
  }

 private:
  std::mt19937 random_;
};

// The game's search as the game would run it at this level for the side to move.
class LevelOpponent : public MatchOpponent {
 public:
  explicit LevelOpponent(int level)
      : searcher_(MakeGameSearcher()), settings_(SettingsForLevel(level).search) {}

  void StartGame() override {}
  int ChooseMove(const Board& board, int moveCount, const std::vector<Ply>&) override {
    GameState state;
    state.board = board;
    state.moveCount = moveCount;
    // The searching side plays the computer's part: black when the "human" is white.
    state.humanIsWhite = board.whiteToMove != 0 ? 0 : 1;
    const SearchResult result = searcher_->Search(MakeSearchRequest(state, settings_));
    return IsSquareNumber(result.square) ? result.square : kNoMove;
  }

 private:
  std::unique_ptr<Searcher> searcher_;
  const SearchSettings settings_;
};

}  // namespace

std::unique_ptr<MatchOpponent> MakeOpponent(const std::string& name, std::uint32_t seed,
                                            int gtpTimeoutSeconds, std::atomic<int>& engineGroup) {
  if (name == "random") return std::make_unique<RandomOpponent>(seed);
  if (name.starts_with("level:")) {
    int level = 0;
    if (!ParseInt(name.substr(6), kLowestLevel, kTopLevel, level)) {
      throw MatchError("level:K takes a level 1..10, not " + QuoteArgument(name.substr(6)));
    }
    if (level == kLearnedLevel) WarnIfNoLearnedWeights();
    return std::make_unique<LevelOpponent>(level);
  }
  if (name.starts_with("gtp:"))
    return MakeGtpOpponent(name.substr(4), gtpTimeoutSeconds, engineGroup);
  throw MatchError("unknown opponent '" + name + "' (random, level:K or gtp:COMMAND)");
}

}  // namespace reversi::cli
