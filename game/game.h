// SPDX-License-Identifier: GPL-3.0-or-later
// One game between the human and the computer: the commands of the window (new game,
// click, level, toggles), the end-of-game test and the computer's turn.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/game_events.h"
#include "game/game_host.h"
#include "game/game_state.h"
#include "game/played_move.h"
#include "game/saved_game.h"
#include "learning/learning_store.h"

namespace reversi {

class ResultsRecorder;
struct BookRecordTally;

// Owned by the thread that runs the window; the search only ever sees a copy of the
// position (SearchRequest). The computer's turn is a small state machine: it either plays
// a learned move at once or asks the host for a search, and OnSearchResult carries on.
// A chain of computer moves (the human passing in between) ends with the busy flag
// cleared and the human passes added to passCount.
class Game {
 public:
  // Starts in the no-game state with the start position; prepares the store.
  Game(GameHost& host, LearningStore& store);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const GameState& state() const { return state_; }
  // For tests and tools that set up a position directly.
  GameState& mutable_state() { return state_; }
  const SearchSettings& settings() const { return settings_; }
  const LearningStore& store() const { return store_; }
  // Set from the moment a computer's turn is started until its chain of moves ends.
  bool computerBusy() const { return computerBusy_; }
  // The moves of the game as it stands, both sides, in order (passes are not moves).
  const std::vector<PlayedMove>& moves() const { return moves_; }

  // The observer is told every event from now on, after those added before it; it must
  // outlive the game or be removed first, and neither call is made while an event is told.
  void AddObserver(GameObserver& observer);
  void RemoveObserver(GameObserver& observer);

  // Start position, counters, a fresh pair of logs; options and learned moves stay.
  void ResetGame();
  void NewGameAsBlack();
  void NewGameAsWhite();
  // A left click on the board, turned into its square number by the window (or the
  // developer tool); the human's move when the square is legal, otherwise nothing.
  void OnSquareClicked(int square);
  // Draws the full frame, then runs the end-of-game test while a game is active.
  void Repaint();
  // Ends the game when it is over: announces the result and learns from it.
  void CheckGameEnd();

  // Level n (1..9) sets the search parameters and, at some levels, writeLearned.
  void SetLevel(int level);
  void ToggleUseLearned();
  void ToggleWriteLearned();
  void ToggleShowLegalMoves();
  // The star on the learned move that the store holds for the human.
  void ToggleShowLearnedMove();

  // Whether TakeBack would do anything: a game in progress, the human to move (the
  // computer not thinking) and a move of the human's in it.
  bool CanTakeBack() const;
  // Takes back the human's last move and the computer's replies to it: the game returns
  // to the human's turn before that move, counters included, and the logs are rewritten
  // to hold the moves of the game as it now stands.
  void TakeBack();
  // Whether Redo would do anything: moves taken back, and no move played since, on the
  // human's turn of a game in progress.
  bool CanRedo() const;
  // Plays again the moves of the last take-back, as they were played: the game returns to
  // the human's turn it left, counters included, and the logs follow as for a take-back.
  void Redo();

  // The game in progress as it would be kept to be played on later, or nothing when no
  // game is in progress or no move has been played in it.
  std::optional<SavedGame> InterruptedGame() const;
  // Picks an interrupted game up again exactly where it stopped: its colour, settings,
  // moves, counters and logs, so that it learns at its end what the same game played
  // without a break learns; the computer moves on if it was to move. False, and nothing
  // changed, when the moves do not replay by the rules. Only while the computer is idle.
  bool ResumeGame(const SavedGame& saved);

  // The results book: every finished game recorded, moves chosen by result. Switching it
  // on opens the book at once.
  void ToggleResultsBook();
  // Returns when the values of every finished game are in the book: a seeded match then
  // plays the same games on every run.
  void WaitForBookValues();
  // The finished games that went into the results book and those that could not.
  const BookRecordTally& bookRecords() const;

  // The learned move that the board marks for the human, if the store holds a legal one.
  std::optional<int> LearnedMoveForHuman() const;

  // The computer's turn, driven by the host: the game starts it (StartComputerTurn), the
  // host schedules it (GameHost::ScheduleComputerTurn) and then runs it (RunComputerTurn);
  // a search asked for by GameHost::RequestSearch ends in OnSearchResult with its square
  // (outside 0..63: no move).
  void RunComputerTurn();
  void OnSearchResult(int square);

 private:
  // `humanPassesSoFar`: passes of a chain that an interruption cut off, counted at its end.
  void StartComputerTurn(int humanPassesSoFar = 0);
  void PlayComputerMove(int square, MoveOrigin origin);
  void EndComputerTurnChain();
  // Writes the game logs for the move, then plays it: every real move goes this way.
  void LogAndPlayMove(int square, MoveOrigin origin);
  // The side to move passes: the move goes to the other side.
  void Pass();
  // Calls `hook` on every observer in turn: the one path by which events leave the game.
  template <typename Hook>
  void Tell(const Hook& hook) {
    for (GameObserver* observer : observers_)
      hook(*observer);
  }
  // With the results book on: the book's move for the computer, if it has one; when it
  // leaves the choice to the search, the squares the search may choose from are kept.
  std::optional<int> BookMoveForComputer();
  // Whether the square may be played after BookMoveForComputer: any square unless the
  // book left the choice among its untried squares.
  bool IsAmongBookChoices(int square) const;
  void OpenResultsBook();
  // Makes the logs hold exactly the records of moves_.
  void RewriteLogsToMoves();

  GameHost& host_;
  LearningStore& store_;
  GameState state_;
  SearchSettings settings_;
  bool computerBusy_ = false;
  // Human passes found by the current chain, added to passCount when the chain ends.
  int pendingHumanPasses_ = 0;
  std::vector<PlayedMove> moves_;
  // The human's turns that a take-back returns to: the state before each human move.
  struct HumanTurn {
    Board board;
    int moveCount = 0;
    int passCount = 0;
    std::size_t moves = 0;
  };
  std::vector<HumanTurn> humanTurns_;
  // What each take-back removed, the latest last: Redo plays it again. Emptied by any other
  // move and by a new game.
  struct TakenBack {
    HumanTurn turn;
    std::vector<PlayedMove> moves;
    Board board;
    int moveCount = 0;
    int passCount = 0;
  };
  std::vector<TakenBack> takenBack_;
  std::vector<GameObserver*> observers_;
  // The squares the search may choose from when every known move of the book lost.
  std::vector<int> bookSearchAmong_;
  // Records every finished game in the results book; told of the game's end first.
  std::unique_ptr<ResultsRecorder> recorder_;
};

}  // namespace reversi
