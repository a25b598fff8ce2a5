// SPDX-License-Identifier: GPL-3.0-or-later
// What a game tells those who watch it: a new game, a move played, a pass, the game over, a
// take-back, a redo, a game resumed.
// The window, the match, the results book's recorder and the record of finished games
// learn what happened from these, never by comparing boards between frames or reading the
// result box's text.
#pragma once

#include "game/game_result.h"

namespace reversi {

// Where a move came from.
enum class MoveOrigin {
  // The human's click.
  kHuman,
  // The computer's learned move, played without a search.
  kLearned,
  // The answer to the computer's search request.
  kSearch,
  // The computer's choice by result from the results book, played without a search.
  kResultsBook,
};

struct MovePlayed {
  // kBlack or kWhite.
  int colour = 0;
  // 0..63: a pass is told by OnPass, never as a move.
  int square = 0;
  MoveOrigin origin = MoveOrigin::kHuman;
};

struct GameOver {
  // The human's result, as the result box shows it.
  GameResult result = GameResult::kDraw;
  int blackDiscs = 0;
  int whiteDiscs = 0;
};

// Told by Game, on the thread that owns it, in the order things happen. Every hook does
// nothing unless overridden.
class GameObserver {
 public:
  virtual ~GameObserver() = default;

  // A new game has started: from the start position, or from a resumed game's position
  // (OnGameResumed follows); its first frame comes next.
  virtual void OnNewGame() {}
  // The move is on the board and counted; the frame that shows it comes next.
  virtual void OnMovePlayed(const MovePlayed&) {}
  // The colour had no legal square and the move went to the other side. Passes are told
  // only while the game is active: once it has ended the computer's turn still winds down
  // through passes, which are no part of the game.
  virtual void OnPass(int) {}
  // The game has just ended: before its result is shown and learned from.
  virtual void OnGameOver(const GameOver&) {}
  // The human's last move and the computer's replies to it were taken back: the game is
  // at the position of the human's turn before that move (Game::moves() is the game as it
  // now stands); `movesTakenBack` counts the moves of both sides that went.
  virtual void OnTakeBack(int) {}
  // The moves of the last take-back were played again, as they were: the game is back at
  // the human's turn it had left (Game::moves() ends with them); `movesRedone` counts them.
  virtual void OnRedo(int) {}
  // An interrupted game was picked up again: after OnNewGame, its moves are in
  // Game::moves() (`movesReplayed` of them) and its position is on the board.
  virtual void OnGameResumed(int) {}
};

}  // namespace reversi
