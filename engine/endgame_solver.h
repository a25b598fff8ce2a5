// SPDX-License-Identifier: GPL-3.0-or-later
// Exact solving of endgame positions under the usual rules of the game.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/bitboard.h"
#include "engine/endgame_table.h"
#include "engine/helper_pool.h"
#include "engine/near_leaf_table.h"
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
  // The solve was stopped before its end (EndgameControl::stop).
  bool stopped = false;
};

// Where a long solve stands: the score's bounds proved so far (lower == upper once it is
// exact) and the nodes searched; with every move asked for, each move's exact score too.
struct EndgameProgress {
  int empties = 0;
  // The move whose score this is, or kNoMove for the position's.
  int square = kNoMove;
  int lower = 0;
  int upper = 0;
  std::uint64_t nodes = 0;
};

// What may watch and end a solve: `progress` is called after each bound proved (there are
// a handful) and, when progressInterval is not zero, at that interval from a thread of the
// solver while it searches; calls never overlap. A solve whose `stop` is set returns as
// soon as it sees it, with `stopped` set and nothing in the solution to trust.
struct EndgameControl {
  const std::atomic<bool>* stop = nullptr;
  std::function<void(const EndgameProgress&)> progress;
  std::chrono::milliseconds progressInterval{0};
  // A guess of the score, from whatever knows one (a shallow search, an evaluation): the
  // solve's first test is placed there instead of at 0. The closer, the fewer nodes; the
  // result is the same whatever the guess.
  std::optional<int> firstGuess;
};

// Solves positions to the end of the game on any number of threads: the caller's and
// helpers started once, which wait between solves. Keeps its table across solves (each
// solve starts a new generation in it); one solve at a time.
class EndgameSolver {
 public:
  // `threads` in all (at least one; fewer when the system starts fewer); a table of
  // 2^log2Buckets buckets of 64 bytes.
  explicit EndgameSolver(int threads = MachineThreads(), int log2Buckets = 20);
  ~EndgameSolver();

  EndgameSolution Solve(const BitPosition& position, bool everyMove,
                        const EndgameControl& control = {});
  // The threads that solve, the caller's included.
  int threads() const { return helpers_->threads(); }
  // Its parked helpers, which other work of the owner's may share between solves.
  HelperPool& helpers() { return *helpers_; }

 private:
  std::unique_ptr<EndgameTable> table_;
  std::unique_ptr<HelperPool> helpers_;
  // One per thread.
  std::vector<NearLeafTable> nearLeafTables_;
};

}  // namespace reversi
