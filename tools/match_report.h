// SPDX-License-Identifier: GPL-3.0-or-later
// What a match tells its user: one JSON line per game, a summary table on standard output
// one block of games at a time, and a progress line on standard error.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/result_tally.h"
#include "tools/match_record.h"

namespace reversi::cli {

// {"game":1,"computer":"black","opening":["f5"],"moves":["f5","d6",...,"pass",...],
//  "learnedPlies":[12,...],"blackDiscs":40,"whiteDiscs":24,"result":"win",
//  "discDifference":16,"computerMoves":29,"learnedMoves":3,"learnedFiles":120}
// With the results book on, "bookPlies" follows "learnedPlies" and "bookMoves" follows
// "learnedMoves": the computer's moves chosen by the book; "bookRecorded" comes last,
// whether the game went into the book.
// Moves are in play order, passes included; learnedPlies are indices into them; the
// result and the disc difference are the computer's; computerMoves counts the moves the
// computer chose itself (the opening left out), learnedMoves those that were learned.
std::string GameJson(int number, const GameRecord& record);

// The figures of a run of games, seen from the computer.
class GameTally {
 public:
  void Add(const GameRecord& record);
  int games() const { return static_cast<int>(differences_.size()); }
  // "games  won drawn lost  disc diff (se)  learned  files", one row.
  std::string Row(const std::string& label) const;
  // The share of the computer's moves that the results book chose, in per cent.
  double BookShare() const;

 private:
  ResultTally results_;
  std::vector<int> differences_;
  long computerMoves_ = 0;
  long learnedMoves_ = 0;
  long bookMoves_ = 0;
  int learnedFiles_ = 0;
};

// The header of the summary table, matching GameTally::Row.
std::string TallyHeader();

// A line "match: 40/200 games, 1:02 elapsed, about 4:08 left" on standard error: in place
// on a terminal, otherwise at most every ten seconds.
class MatchProgress {
 public:
  explicit MatchProgress(int totalGames);
  void GameDone(int gamesDone);
  // Rubs the line out on a terminal, before a summary row is printed and at the end.
  void Clear();

 private:
  int totalGames_;
  bool terminal_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastLine_;
  int shownLength_ = 0;
};

}  // namespace reversi::cli
