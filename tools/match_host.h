// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the computer's game in a match: it runs the computer's turns and searches
// at once on the calling thread, as SynchronousHost does, and watches every repaint to
// write down the plies of the game and where each of the computer's moves came from.
#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/searcher.h"
#include "game/game.h"
#include "tools/match_record.h"

namespace reversi::cli {

// The game repaints once after every move and after a computer pass, so a repaint that
// finds one more disc on the board names the move just made. A computer move is learned
// when no search answered since the last repaint: the turn either plays a learned move or
// asks for a search, nothing else.
class MatchHost : public GameHost {
 public:
  explicit MatchHost(Searcher& searcher) : searcher_(searcher) {}

  // The game whose requests this host answers; set before the game's first command.
  void Attach(Game& game) { game_ = &game; }
  // The next search requests are answered with these squares, in order, without
  // searching: the computer's moves of a fixed opening.
  void SetOpeningAnswers(std::deque<int> squares) { openingAnswers_ = std::move(squares); }

  void Repaint() override;
  void ShowResult(const std::string& text) override { results_.push_back(text); }
  void ScheduleComputerTurn() override;
  void RequestSearch(const SearchRequest& request) override;

  // The plies since the last new game, passes included.
  const std::vector<Ply>& plies() const { return plies_; }
  const std::vector<std::string>& results() const { return results_; }

 private:
  void Record(int colour, int square, MoveSource source);

  Searcher& searcher_;
  Game* game_ = nullptr;
  const std::atomic<bool> neverStop_{false};
  std::deque<int> openingAnswers_;
  // What answered the last search request, until the repaint of its move.
  std::optional<MoveSource> answered_;
  Board seen_;
  int seenMoveCount_ = 0;
  std::vector<Ply> plies_;
  std::vector<std::string> results_;
};

}  // namespace reversi::cli
