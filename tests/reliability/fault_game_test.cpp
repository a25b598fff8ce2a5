// SPDX-License-Identifier: GPL-3.0-or-later
// Games whose store is damaged while they are played: logs cut or swollen, logs gone or
// turned into directories or pipes, the whole directory replaced by a plain file, a full disk.
// Every time the game goes on to its result with legal moves only, nothing that an
// earlier game learned is lost, no file is left that is not a sound learned move, and the
// next game logs as usual once the damage is gone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "learning/game_log.h"
#include "learning/learning_store.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/learned_file_check.h"
#include "tests/support/learning_files.h"
#include "tests/support/move_audit.h"
#include "tests/support/scripted_moves.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using testing::FirstLegalSquare;
using testing::LastLegalSquare;
using testing::LearnedFileFault;
using testing::LearnedFiles;
using testing::ReadBytes;
using testing::ScopedFileSizeLimit;
using testing::SplitLines;
using testing::TempDir;

// The move count from which the damage is done.
constexpr int kDamageFrom = 10;

// A fake window that audits every repaint and damages the store from a move on, just
// before the end-of-game test that the repaint runs.
class DamagingHost : public testing::FakeHost {
 public:
  std::function<void()> damage;
  bool damageEveryRepaint = false;

  void Watch(const Game& game) { watched_ = &game; }

  void Repaint() override {
    testing::FakeHost::Repaint();
    const GameState& state = watched_->state();
    if (const std::optional<std::string> fault = audit_.Observe(state)) {
      ADD_FAILURE() << "repaint after move " << state.moveCount << ": " << *fault;
    }
    if (damage && state.moveCount >= kDamageFrom && (damageEveryRepaint || !damaged_)) {
      damaged_ = true;
      damage();
    }
  }

 private:
  const Game* watched_ = nullptr;
  testing::MoveAudit audit_;
  bool damaged_ = false;
};

void ForEachLog(const std::filesystem::path& directory,
                const std::function<void(const std::filesystem::path&)>& act) {
  act(directory / kBlackLogName);
  act(directory / kWhiteLogName);
}

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
  bool everyRepaint;
  // Undoes the damage after the game, where the player would have to.
  std::function<void(const std::filesystem::path&)> repair;
  // The damage leaves the game's learning nothing to read or nowhere to write.
  bool learnsNothing;
};

// Damage to the folder and its logs in the middle of a game; the full disk is held in
// `diskFull` while it lasts.
std::vector<DamageCase> DamageCases(std::unique_ptr<ScopedFileSizeLimit>& diskFull) {
  return {
      {"logs cut inside a record",
       [](const auto& dir) {
         ForEachLog(dir, [](const auto& log) {
           std::filesystem::resize_file(log, std::filesystem::file_size(log) - 40);
         });
       },
       false, nullptr, false},
      {"logs with a very long line",
       [](const auto& dir) {
         ForEachLog(dir, [](const auto& log) {
           std::ofstream(log, std::ios::binary | std::ios::app)
               << std::string(1 << 20, '1') << '\n';
         });
       },
       false, nullptr, false},
      {"both logs missing at the end",
       [](const auto& dir) {
         ForEachLog(dir, [](const auto& log) { std::filesystem::remove(log); });
       },
       true, nullptr, true},
      {"logs replaced by directories",
       [](const auto& dir) {
         ForEachLog(dir, [](const auto& log) {
           std::filesystem::remove(log);
           std::filesystem::create_directory(log);
         });
       },
       false, nullptr, true},
      {"logs replaced by pipes without a reader",
       [](const auto& dir) {
         ForEachLog(dir, [](const auto& log) {
           std::filesystem::remove(log);
           ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
         });
       },
       false, nullptr, true},
      {"the directory replaced by a plain file",
       [](const auto& dir) {
         std::filesystem::rename(dir, dir.parent_path() / "moved aside");
         testing::WriteBytes(dir, "in the way");
       },
       false,
       [](const auto& dir) {
         std::filesystem::remove(dir);
         std::filesystem::rename(dir.parent_path() / "moved aside", dir);
       },
       true},
      {"a full disk",
       [&diskFull](const auto&) { diskFull = std::make_unique<ScopedFileSizeLimit>(0); }, false,
       [&diskFull](const auto&) { diskFull.reset(); }, true},
  };
}

void PlayOut(Game& game, int (*human)(const Board&)) {
  for (int clicks = 0; game.state().gameActive == 1; ++clicks) {
    ASSERT_LT(clicks, 64);
    ASSERT_FALSE(game.computerBusy());
    const int square = human(game.state().board);
    ASSERT_TRUE(IsSquareNumber(square));
    game.OnSquareClicked(square);
  }
}

// A game that learns, a damaged game, and a game after it on the same folder.
void PlayThroughDamage(const DamageCase& c) {
  TempDir root;
  LearningStore store(root.path() / "headwork");
  DamagingHost host;
  Game game(host, store);
  host.Attach(game);
  host.Watch(game);
  host.search = [](const SearchRequest& request) { return FirstLegalSquare(request.board); };

  // A first game learns undisturbed.
  game.NewGameAsBlack();
  ASSERT_NO_FATAL_FAILURE(PlayOut(game, LastLegalSquare));
  const std::map<std::string, std::string> learned = LearnedFiles(store.directory());
  ASSERT_FALSE(learned.empty());

  // The second game, as white so that the computer meets what it learned, is damaged.
  host.damage = [&c, &store] { c.damage(store.directory()); };
  host.damageEveryRepaint = c.everyRepaint;
  game.NewGameAsWhite();
  ASSERT_NO_FATAL_FAILURE(PlayOut(game, FirstLegalSquare));
  host.damage = nullptr;
  if (c.repair) c.repair(store.directory());
  ASSERT_EQ(host.results.size(), 2u);
  EXPECT_GE(game.state().moveCount, kDamageFrom);

  const std::map<std::string, std::string> after = LearnedFiles(store.directory());
  if (c.learnsNothing) {
    EXPECT_EQ(after, learned);
  } else {
    for (const auto& [name, contents] : learned)
      EXPECT_TRUE(after.contains(name)) << name << " was lost";
  }
  for (const auto& [name, contents] : after) {
    if (const std::optional<std::string> fault = LearnedFileFault(store.directory() / name)) {
      ADD_FAILURE() << *fault;
    }
  }

  // Nothing latches: the next game logs every move.
  game.NewGameAsBlack();
  ASSERT_NO_FATAL_FAILURE(PlayOut(game, FirstLegalSquare));
  ASSERT_EQ(host.results.size(), 3u);
  const std::size_t lines = 8 * static_cast<std::size_t>(game.state().moveCount);
  EXPECT_EQ(SplitLines(ReadBytes(store.directory() / kBlackLogName)).size(), lines);
  EXPECT_EQ(SplitLines(ReadBytes(store.directory() / kWhiteLogName)).size(), lines);
}

TEST(FaultGameTest, DamageDuringAGameNeverCostsWhatWasLearned) {
  std::unique_ptr<ScopedFileSizeLimit> diskFull;
  for (const DamageCase& c : DamageCases(diskFull)) {
    SCOPED_TRACE(c.name);
    PlayThroughDamage(c);
  }
}

}  // namespace
}  // namespace reversi
