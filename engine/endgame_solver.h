// SPDX-License-Identifier: GPL-3.0-or-later
// Exact solving of endgame positions under the usual rules of the game.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bitboard.h"
#include "engine/endgame_table.h"
#include "engine/search_request.h"

namespace reversi {

struct EndgameMoveScore {
  int square = 0;
  int score = 0;
};

struct EndgameSolution {
  // A best move, or kNoMove when the side to move has none.
  int square = kNoMove;
  // The final disc difference for the side to move with best play by both sides, the
  // empty squares of a game that ends early going to the winner. Without a legal move,
  // the value after the forced pass (or of the finished game).
  int score = 0;
  // Whether the game is over: neither side can move.
  bool gameOver = false;
  std::uint64_t nodes = 0;
  // With every move asked for: each legal move's exact score, best first (equal scores in
  // square order).
  std::vector<EndgameMoveScore> moves;
};

// Solves positions to the end of the game with one or two threads. Keeps its table across
// solves (each solve starts a new generation in it); one solve at a time.
class EndgameSolver {
 public:
  // A table of 2^log2Buckets buckets of 64 bytes.
  explicit EndgameSolver(int threads, int log2Buckets = 20);
  ~EndgameSolver();

  EndgameSolution Solve(const BitPosition& position, bool everyMove);

 private:
  int threads_;
  std::unique_ptr<EndgameTable> table_;
};

}  // namespace reversi
