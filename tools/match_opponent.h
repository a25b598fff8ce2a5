// SPDX-License-Identifier: GPL-3.0-or-later
// The other side of a match: it plays the human's part, so its moves reach the game as
// clicks. Each kind of opponent lives in a file of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/board.h"
#include "tools/match_record.h"

namespace reversi::cli {

// A fault that ends the match: a broken opponent, for instance. The game in progress is
// left unfinished, so it learns nothing.
class MatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MatchOpponent {
 public:
  virtual ~MatchOpponent() = default;
  // A game begins from the start position.
  virtual void StartGame() = 0;
  // The opponent's move in `board`, where it is to move and has a legal square; `plies`
  // holds every ply of the game so far. Returns a square number (the caller checks that
  // it is legal) or kNoMove; throws MatchError when it cannot answer.
  virtual int ChooseMove(const Board& board, int moveCount, const std::vector<Ply>& plies) = 0;
  // The match is over; an opponent that runs elsewhere is told so.
  virtual void Finish() {}
};

// "random" (uniform over the legal squares, seeded), "level:K" (the computer's own search
// at level K, never using or writing learned moves) or "gtp:COMMAND". Throws MatchError
// for anything else, or when the engine cannot be started. An engine's process group is
// kept in engineGroup while it runs (-1 otherwise), for a signal that ends the match.
std::unique_ptr<MatchOpponent> MakeOpponent(const std::string& name, std::uint32_t seed,
                                            int gtpTimeoutSeconds, std::atomic<int>& engineGroup);

}  // namespace reversi::cli
