// SPDX-License-Identifier: GPL-3.0-or-later
// The host of the computer's game in a match: a SynchronousHost (the computer's turns and
// searches run at once on the calling thread) that answers a fixed opening without
// searching and writes down the plies of the game from its events, with where each of the
// computer's moves came from.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/searcher.h"
#include "game/game.h"
#include "game/synchronous_host.h"
#include "tools/match_record.h"

namespace reversi::cli {

// A searched move of the computer's is an opening move when this host answered the
// request from the fixed opening rather than by searching.
class MatchHost : public SynchronousHost, public GameObserver {
 public:
  explicit MatchHost(Searcher& searcher) : SynchronousHost(searcher) {}

  // The game whose requests this host answers and whose events it records; set before the
  // game's first command.
  void Attach(Game& game);
  // The next search requests are answered with these squares, in order, without
  // searching: the computer's moves of a fixed opening.
  void SetOpeningAnswers(std::deque<int> squares) { openingAnswers_ = std::move(squares); }

  void ShowResult(const std::string&) override {}
  // A notice goes to standard error at once: a match runs unattended.
  void ShowNotice(const std::string& text) override;

  void OnNewGame() override;
  void OnMovePlayed(const MovePlayed& move) override;
  void OnPass(int colour) override;
  void OnGameOver(const GameOver& over) override { humanResult_ = over.result; }

  // The plies since the last new game, passes included.
  const std::vector<Ply>& plies() const { return plies_; }
  // The result of the last game that ended since the last new game, for the human's side
  // (which the opponent plays).
  const std::optional<GameResult>& humanResult() const { return humanResult_; }

 private:
  int Answer(const SearchRequest& request) override;

  std::deque<int> openingAnswers_;
  // Whether the fixed opening answered the last search request, until its move is played.
  bool answeredFromOpening_ = false;
  std::vector<Ply> plies_;
  std::optional<GameResult> humanResult_;
};

}  // namespace reversi::cli
