// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch store, a game host that aborts on any repaint
// that no legal move explains, and a deterministic way to reach many positions.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board.h"
#include "game/game.h"
#include "tests/support/learned_file_check.h"
#include "tests/support/move_audit.h"
#include "tests/support/scripted_moves.h"

namespace reversi::fuzzing {

// A directory of its own for the whole fuzzing process, emptied before each input. It is
// made in memory where the system offers it: every input creates, renames and removes
// dozens of files, and a disk's metadata writes would set the pace.
class ScratchStore {
 public:
  ScratchStore() {
    for (const std::filesystem::path& parent :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
      std::string pattern = (parent / "reversi-fuzz-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) continue;
      root_ = pattern;
      directory_ = root_ / "headwork";
      return;
    }
    std::abort();
  }
  ~ScratchStore() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

  const std::filesystem::path& directory() const { return directory_; }

  void Clear() const {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
    std::filesystem::create_directory(directory_, ignored);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path directory_;
};

// Runs the computer's turns and searches at once (the search takes the first legal
// square) and aborts the process as soon as a repaint shows an impossible position.
class AuditingHost : public GameHost {
 public:
  void Attach(Game& game) { game_ = &game; }
  void ForgetPosition() { audit_.Forget(); }

  void Repaint() override {
    if (audit_.Observe(game_->state())) std::abort();
    searchesAtRepaint.push_back(searches);
  }
  void ShowResult(const std::string&) override { ++results; }
  void ScheduleComputerTurn() override { game_->RunComputerTurn(); }
  void RequestSearch(const SearchRequest& request) override {
    ++searches;
    game_->OnSearchResult(testing::FirstLegalSquare(request.board));
  }

  int searches = 0;
  int results = 0;
  // How many searches had run when each repaint came.
  std::vector<int> searchesAtRepaint;

 private:
  Game* game_ = nullptr;
  testing::MoveAudit audit_;
};

// The position after `plies` moves of a game whose moves a small generator seeded with
// `seed` picks among the legal ones (passing where the side to move has none). Returns the
// number of moves actually made: fewer when the game ends first.
inline int PlayIntoPosition(Board& board, int plies, std::uint32_t seed) {
  board.SetStartPosition();
  std::uint32_t state = seed * 2654435761u + 1u;
  int made = 0;
  for (; made < plies; ++made) {
    if (!board.HasLegalMove()) {
      board.ToggleSideToMove();
      if (!board.HasLegalMove()) {
        board.ToggleSideToMove();
        break;
      }
    }
    int legal[kSquares];
    int count = 0;
    for (int square = 0; square < kSquares; ++square) {
      if (board.IsLegalSquare(square)) legal[count++] = square;
    }
    state = state * 1664525u + 1013904223u;
    const int square = legal[(state >> 16) % static_cast<std::uint32_t>(count)];
    board.Play(square);
  }
  return made;
}

}  // namespace reversi::fuzzing
