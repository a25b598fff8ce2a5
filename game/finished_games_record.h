// SPDX-License-Identifier: GPL-3.0-or-later
// The record of finished games: one line per game (FinishedGameLine) appended to a file
// when the game ends. An observer of the game, so that whatever shows the game keeps the
// record without working out how the game ended.
#pragma once

#include <filesystem>

#include "game/game.h"

namespace reversi {

class FinishedGamesRecord : public GameObserver {
 public:
  FinishedGamesRecord(const Game& game, std::filesystem::path file)
      : game_(game), file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }
  // Whether the last game that ended went into the file; an observer added after this
  // one reads it in its own OnGameOver.
  bool lastGameKept() const { return lastGameKept_; }

  void OnGameOver(const GameOver& over) override;

 private:
  const Game& game_;
  std::filesystem::path file_;
  bool lastGameKept_ = true;
};

}  // namespace reversi
