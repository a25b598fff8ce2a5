// SPDX-License-Identifier: GPL-3.0-or-later
// Values for the results book, found after a game on a thread of its own so that they
// never delay the result, the next game or the window: the exact value of every move of
// the game's positions within reach of the endgame solver, and above it, at the
// computer's turns, the best untried move by a search deeper than the level's own.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "learning/results_book.h"

namespace reversi {

// Positions with at most this many empty squares are solved exactly, every move.
inline constexpr int kBookExactEmpties = 16;
// The search of an untried move goes this many plies deeper than the level's.
inline constexpr int kBookExtraDepth = 3;

class Searcher;
class EndgameSolver;

// What the valuer finds for one position: the values to store (none when the book
// already has them).
std::vector<BookValue> ValuePosition(const Board& position, int computerColour,
                                     const SearchSettings& level, ResultsBook& book,
                                     Searcher& searcher, EndgameSolver& solver);

class BookValuer {
 public:
  explicit BookValuer(std::filesystem::path bookFile);
  // Stops after the position being valued and joins the thread.
  ~BookValuer();
  BookValuer(const BookValuer&) = delete;
  BookValuer& operator=(const BookValuer&) = delete;

  // Queues the finished game; it is valued after the games queued before it.
  void Value(const BookGame& game, const SearchSettings& level);
  // Returns when every queued game has been valued and stored.
  void Wait();

 private:
  struct Job {
    BookGame game;
    SearchSettings level;
  };
  void Run();
  void ValueGame(const Job& job, Searcher& searcher, EndgameSolver& solver);

  std::filesystem::path bookFile_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace reversi
