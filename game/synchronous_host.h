// SPDX-License-Identifier: GPL-3.0-or-later
// A host for headless games: the computer's turns and searches run at once, inline on
// the calling thread, so a click returns only after the computer has answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/searcher.h"
#include "game/game.h"

namespace reversi {

// Used by reversi-cli (its match host builds on it) and by tests that play whole games.
// It draws nothing; it keeps the result texts that a window would show, and counts the
// searches it ran so that a caller can tell a learned move (no search) from a searched one.
class SynchronousHost : public GameHost {
 public:
  explicit SynchronousHost(Searcher& searcher) : searcher_(searcher) {}

  // The game whose requests this host answers; set before the game's first command.
  void Attach(Game& game) { game_ = &game; }

  void Repaint() override {}
  void ShowResult(const std::string& text) override { results_.push_back(text); }
  void ScheduleComputerTurn() override;
  void RequestSearch(const SearchRequest& request) override;
  void ShowNotice(const std::string& text) override { notices_.push_back(text); }

  const std::vector<std::string>& results() const { return results_; }
  const std::vector<std::string>& notices() const { return notices_; }
  int searches() const { return searches_; }
  std::uint64_t nodes() const { return nodes_; }

 protected:
  // The square that answers a search request: the searcher's, counted.
  virtual int Answer(const SearchRequest& request);
  Game& game() const;

 private:
  Searcher& searcher_;
  Game* game_ = nullptr;
  std::vector<std::string> results_;
  std::vector<std::string> notices_;
  int searches_ = 0;
  std::uint64_t nodes_ = 0;
};

}  // namespace reversi
