// SPDX-License-Identifier: GPL-3.0-or-later
// A host for driving whole games headless: it records what the game asked of the window
// and answers searches synchronously through a function the test chooses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"

namespace reversi::testing {

class FakeHost : public GameHost {
 public:
  // Answers each search request; while empty, requests are only recorded.
  std::function<int(const SearchRequest&)> search;
  // When false, scheduled computer turns wait until the test calls RunScheduledTurn.
  bool runTurnsAtOnce = true;

  std::vector<int> passCountSeenByRepaint;
  std::vector<std::string> results;
  std::vector<SearchRequest> requests;
  int scheduledTurns = 0;

  void Attach(Game& game) { game_ = &game; }

  void Repaint() override { passCountSeenByRepaint.push_back(game_->state().passCount); }
  void ShowResult(const std::string& text) override { results.push_back(text); }
  void ScheduleComputerTurn() override {
    ++scheduledTurns;
    if (runTurnsAtOnce) game_->RunComputerTurn();
  }
  void RequestSearch(const SearchRequest& request) override {
    requests.push_back(request);
    if (search) game_->OnSearchResult(search(request));
  }
  void RunScheduledTurn() { game_->RunComputerTurn(); }

 private:
  Game* game_ = nullptr;
};

}  // namespace reversi::testing
