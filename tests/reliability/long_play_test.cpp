// SPDX-License-Identifier: GPL-3.0-or-later
// Many whole games in one learning directory, as a player's "headwork" sees them over the
// years: both colours, levels 1 to 3, learning on and off, a random human or a weak
// searching one, illegal clicks and abandoned games. After every game the directory must
// hold what the rules give: both logs with four records per move of the game, learned
// files only for positions in which their move is legal, no temporary file, nothing lost
// that an earlier game learned; and the computer must replay what it learned.
//
// The short run is part of every test run. A long run, with an optional seed:
//   export REVERSI_LONG_PLAY_GAMES=3000 REVERSI_LONG_PLAY_SEED=7
//   ./build-dev/tests/logic_tests --gtest_filter='LongPlay*'

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/reference_search.h"
#include "engine/searcher.h"
#include "game/game.h"
#include "game/game_result.h"
#include "game/synchronous_host.h"
#include "learning/learning_store.h"
#include "tests/support/board_clicks.h"
#include "tests/support/game_files_check.h"
#include "tests/support/learned_file_check.h"
#include "tests/support/learning_files.h"
#include "tests/support/move_audit.h"
#include "tests/support/slow_build.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using testing::FilesAfterLearning;
using testing::kSlowBuild;
using testing::LearnedFileFault;
using testing::LoggedGame;
using testing::MoveAudit;
using testing::ReadBytes;
using testing::RebuildGameFromLogs;
using testing::SplitLines;
using testing::TempDir;

constexpr int kShortRunGames = kSlowBuild ? 10 : 40;

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::atoi(text);
}

// The game's own host for headless play, with every repaint audited.
class AuditedHost : public SynchronousHost {
 public:
  explicit AuditedHost(Searcher& searcher) : SynchronousHost(searcher) {}
  void Watch(const Game& game) { game_ = &game; }

  void Repaint() override {
    if (const std::optional<std::string> fault = audit_.Observe(game_->state())) {
      ADD_FAILURE() << "repaint after move " << game_->state().moveCount << ": " << *fault;
    }
  }

  const MoveAudit& audit() const { return audit_; }

 private:
  const Game* game_ = nullptr;
  MoveAudit audit_;
};

// Plays the computer's turn in a learned position and reports whether the first move
// shown came before any search.
class ReplayHost : public GameHost {
 public:
  void Attach(Game& game) { game_ = &game; }
  void Repaint() override {
    if (!searchesAtFirstRepaint) searchesAtFirstRepaint = searches;
  }
  void ShowResult(const std::string&) override {}
  void ScheduleComputerTurn() override { game_->RunComputerTurn(); }
  void RequestSearch(const SearchRequest& request) override {
    ++searches;
    const std::vector<int> legal = LegalSquaresByNumber(request.board);
    game_->OnSearchResult(legal.empty() ? kNoMove : legal.front());
  }

  int searches = 0;
  std::optional<int> searchesAtFirstRepaint;

 private:
  Game* game_ = nullptr;
};

// The settings of one game and how the human plays it.
struct GamePlan {
  bool humanIsWhite = false;
  int level = 1;
  bool writeLearned = true;
  bool useLearned = true;
  // A level-1 search plays the human's side instead of random squares.
  bool humanSearches = false;
  // Started again after this many moves (the first start is abandoned), or never.
  int abandonAt = -1;
};

struct RunFigures {
  int games = 0;
  int abandoned = 0;
  int learningGames = 0;
  int moves = 0;
  int replayed = 0;
};

class LongPlayTest : public ::testing::Test {
 protected:
  LongPlayTest()
      : store_(dir_.path() / "headwork"),
        searcher_(MakeGameSearcher()),
        host_(*searcher_),
        game_(host_, store_),
        random_(static_cast<std::mt19937::result_type>(EnvInt("REVERSI_LONG_PLAY_SEED", 1))) {
    host_.Attach(game_);
    host_.Watch(game_);
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  GamePlan MakePlan() {
    GamePlan plan;
    plan.humanIsWhite = Below(2) == 1;
    plan.level = 1 + Below(3);
    plan.writeLearned = Below(4) != 0;
    plan.useLearned = Below(4) != 0;
    plan.humanSearches = Below(4) == 0;
    if (Below(20) == 0) plan.abandonAt = Below(30);
    return plan;
  }

  void Start(const GamePlan& plan) {
    // As a player would use the menu: the level first (levels 1 to 4 stop writing), then
    // the switches, then the new game.
    game_.SetLevel(plan.level);
    if (game_.state().writeLearned != plan.writeLearned) game_.ToggleWriteLearned();
    if (game_.state().useLearned != plan.useLearned) game_.ToggleUseLearned();
    if (plan.humanIsWhite) {
      game_.NewGameAsWhite();
    } else {
      game_.NewGameAsBlack();
    }
  }

  // The human's square: a search one ply deep for its own colour, or a random legal one.
  int HumanSquare(const GamePlan& plan) {
    const GameState& state = game_.state();
    if (plan.humanSearches) {
      SearchRequest request;
      request.board = state.board;
      request.moveCount = state.moveCount;
      request.humanIsWhite = state.humanIsWhite ? 0 : 1;  // the human as the mover
      request.endgameThreshold = 58;
      request.rootDepth = 1;
      const std::atomic<bool> never{false};
      return humanSearch_.Search(request, never).square;
    }
    const std::vector<int> legal = LegalSquaresByNumber(state.board);
    return legal.empty() ? kNoMove
                         : legal[static_cast<std::size_t>(Below(static_cast<int>(legal.size())))];
  }

  // One click somewhere on or beside the board that is not a legal move changes nothing.
  void StrayClick() {
    const int px = Below(440);
    const int py = Below(440);
    const GameState before = game_.state();
    const std::optional<int> square = ui::SquareAtPixel(px, py);
    if (square && before.board.IsLegalSquare(*square)) return;
    reversi::testing::ClickAtPixel(game_, px, py);
    EXPECT_EQ(game_.state().board, before.board) << px << "," << py;
    EXPECT_EQ(game_.state().moveCount, before.moveCount);
  }

  // Plays the game to its end; false when it had to stop (a failure was reported).
  bool PlayGame(const GamePlan& plan) {
    Start(plan);
    bool abandoned = plan.abandonAt < 0;
    for (int clicks = 0; game_.state().gameActive == 1; ++clicks) {
      if (clicks > 200) {
        ADD_FAILURE() << "the game does not end";
        return false;
      }
      if (game_.computerBusy() || !game_.state().HumanToMove()) {
        ADD_FAILURE() << "the human is not to move after the computer's turn";
        return false;
      }
      if (!abandoned && game_.state().moveCount >= plan.abandonAt) {
        abandoned = true;
        ++figures_.abandoned;
        Start(plan);
        continue;
      }
      if (Below(8) == 0) StrayClick();
      const int square = HumanSquare(plan);
      if (!IsSquareNumber(square)) {
        ADD_FAILURE() << "an active game with no legal square for the human";
        return false;
      }
      game_.OnSquareClicked(square);
    }
    return true;
  }

  // The files that the game leaves: its logs, and the learned files the model expects.
  void CheckGameFiles(const GamePlan& plan, const std::string& result) {
    const GameState& state = game_.state();
    const std::size_t lines = 8 * static_cast<std::size_t>(state.moveCount);
    EXPECT_EQ(SplitLines(ReadBytes(Dir() / kBlackLogName)).size(), lines);
    EXPECT_EQ(SplitLines(ReadBytes(Dir() / kWhiteLogName)).size(), lines);
    LoggedGame logged;
    EXPECT_TRUE(RebuildGameFromLogs(Dir(), logged));
    EXPECT_EQ(logged.after.cells, state.board.cells);

    std::optional<int> learnedColour;
    if (plan.writeLearned) {
      GameResult decided = GameResult::kDraw;
      if (result == "You Win!") decided = GameResult::kWin;
      if (result == "You Lose!") decided = GameResult::kLoss;
      learnedColour = LearningColour(decided, state.humanIsWhite);
      ++figures_.learningGames;
    }
    const std::map<std::string, std::string> before = model_;
    model_ = FilesAfterLearning(Dir(), model_, learnedColour, state.moveCount);

    // Every name is a learned file the model knows: no temporary file, nothing lost.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
      const std::string name = entry.path().filename().string();
      if (name != kBlackLogName && name != kWhiteLogName && name != kLockFileName) {
        names.insert(name);
      }
    }
    std::set<std::string> expectedNames;
    for (const auto& [name, contents] : model_)
      expectedNames.insert(name);
    EXPECT_EQ(names, expectedNames);

    // The files this game wrote: their contents, their legality, and their replay.
    std::vector<std::string> written;
    for (const auto& [name, contents] : model_) {
      const auto old = before.find(name);
      if (old == before.end() || old->second != contents) written.push_back(name);
    }
    for (const std::string& name : written) {
      EXPECT_EQ(ReadBytes(Dir() / name), model_[name]) << name;
      if (const std::optional<std::string> fault = LearnedFileFault(Dir() / name)) {
        ADD_FAILURE() << *fault;
      }
    }
    std::shuffle(written.begin(), written.end(), random_);
    written.resize(std::min<std::size_t>(written.size(), 4));
    for (const std::string& name : written)
      CheckReplay(name);
  }

  // All the learned files, contents included, against the model.
  void CheckWholeStore() {
    for (const auto& [name, contents] : model_) {
      EXPECT_EQ(ReadBytes(Dir() / name), contents) << name;
      if (const std::optional<std::string> fault = LearnedFileFault(Dir() / name)) {
        ADD_FAILURE() << *fault;
      }
    }
  }

  // The computer, to move in a learned position with learned moves in use, plays the
  // learned square before any search.
  void CheckReplay(const std::string& name) {
    const std::optional<std::string> digits = testing::KeyDigitsOfName(name);
    ASSERT_TRUE(digits) << name;
    const std::optional<Board> position = testing::BoardOfKeyDigits(*digits);
    ASSERT_TRUE(position) << name;
    const int square = std::stoi(model_[name]);
    ReplayHost host;
    Game replay(host, store_);
    host.Attach(replay);
    GameState& state = replay.mutable_state();
    state.board = *position;
    state.moveCount = position->CountDiscs(kBlack) + position->CountDiscs(kWhite) - 4;
    state.humanIsWhite = position->MoverColour() == kWhite ? 0 : 1;
    state.gameActive = true;
    // The replay must not learn: its moves are no game of the player's.
    state.writeLearned = false;
    replay.RunComputerTurn();
    EXPECT_EQ(host.searchesAtFirstRepaint, 0) << name;
    EXPECT_EQ(replay.state().board.cells[BoardIndexOfSquare(square)], position->MoverColour())
        << name << " holds " << square;
    ++figures_.replayed;
  }

  std::filesystem::path Dir() const { return store_.directory(); }

  TempDir dir_;
  LearningStore store_;
  std::unique_ptr<Searcher> searcher_;
  AuditedHost host_;
  Game game_;
  ReferenceSearch humanSearch_;
  std::mt19937 random_;
  // What the directory should hold besides the logs: learned files by name.
  std::map<std::string, std::string> model_;
  RunFigures figures_;
};

TEST_F(LongPlayTest, ManyGamesInOneDirectoryKeepEveryLearnedMoveSound) {
  const int games = EnvInt("REVERSI_LONG_PLAY_GAMES", kShortRunGames);
  const auto started = std::chrono::steady_clock::now();
  for (int g = 0; g < games && !HasFailure(); ++g) {
    SCOPED_TRACE("game " + std::to_string(g + 1));
    const GamePlan plan = MakePlan();
    const std::size_t results = host_.results().size();
    if (!PlayGame(plan)) break;
    ASSERT_EQ(host_.results().size(), results + 1);
    ASSERT_FALSE(game_.computerBusy());
    figures_.moves += game_.state().moveCount;
    CheckGameFiles(plan, host_.results().back());
    ++figures_.games;
    if ((g + 1) % 100 == 0) CheckWholeStore();
  }
  CheckWholeStore();
  EXPECT_EQ(host_.audit().faults(), 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "long play: %d games (%d restarted), %d with learning, %d moves, %zu learned files, "
      "%d learned moves replayed, %d searches, %.1f s\n",
      figures_.games, figures_.abandoned, figures_.learningGames, figures_.moves, model_.size(),
      figures_.replayed, host_.searches(), seconds);
  EXPECT_EQ(figures_.games, games);
  EXPECT_GT(model_.size(), 0u);
}

}  // namespace
}  // namespace reversi
