// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_game.h"

#include <deque>
#include <optional>

#include "core/board_text.h"
#include "game/game_result.h"
#include "learning/position_key.h"

namespace reversi::cli {
namespace {

// Even plies are black's and odd ones white's; this matches the game only while nobody has passed,
// as in an opening without passes.
int PlyColour(std::size_t ply) {
  return ply % 2 == 0 ? kBlack : kWhite;
}

// Switches learned moves and the results book off for the fixed opening, and back on for
// the computer's first turn after it, through the menu's own toggles.
class OpeningLearnedSwitch {
 public:
  // Each flag records only a setting this object itself turned off, so Restore toggles back
  // exactly those and never switches on a feature the user had off; with needed false nothing is
  // touched.
  OpeningLearnedSwitch(Game& game, bool needed)
      : game_(game),
        learnedOff_(needed && game.state().useLearned),
        resultsOff_(needed && game.state().useResultsBook) {
    if (learnedOff_) game_.ToggleUseLearned();
    if (resultsOff_) game_.ToggleResultsBook();
  }
  ~OpeningLearnedSwitch() { Restore(); }
  // Clearing the flags makes repeated calls harmless: the call inside the loop, the one after it
  // and the destructor's together toggle each setting back at most once.
  void Restore() {
    if (learnedOff_) game_.ToggleUseLearned();
    if (resultsOff_) game_.ToggleResultsBook();
    learnedOff_ = false;
    resultsOff_ = false;
  }

 private:
  Game& game_;
  bool learnedOff_;
  bool resultsOff_;
};

// The host sets its result only in OnGameOver and clears it on a new game, so an empty one means
// play stopped without that event.
GameResult ComputerResult(const std::optional<GameResult>& humanResult) {
  if (!humanResult) throw MatchError("the game ended without a result");
  // The opponent plays the human's part.
  return OtherPlayersResult(*humanResult);
}

}  // namespace

GameRecord PlayMatchGame(Game& game, MatchHost& host, MatchOpponent& opponent, int computerColour,
                         const std::vector<int>& opening) {
  opponent.StartGame();
  // The computer's share of the opening. For example, opening {a,b,c,d} with the computer black
  // queues {a,c}, which are plies 0 and 2.
  std::deque<int> computerOpening;
  for (std::size_t ply = 0; ply < opening.size(); ++ply) {
    if (PlyColour(ply) == computerColour) computerOpening.push_back(opening[ply]);
  }
  host.SetOpeningAnswers(computerOpening);
  // Queued answers and the switch are set before the new game starts, because a computer that
  // moves first may make its first request inside the NewGame call.
  OpeningLearnedSwitch learnedSwitch(game, !opening.empty());

  // The opponent takes the human's colour, the opposite of the computer's.
  if (computerColour == kBlack) {
    game.NewGameAsWhite();
  } else {
    game.NewGameAsBlack();
  }
  // The computer's turns run inside the NewGame and click calls, so each pass through this loop
  // should find the opponent to move.
  while (game.state().gameActive) {
    const GameState& state = game.state();
    if (!state.HumanToMove() || !state.board.HasLegalMove()) {
      throw MatchError("the game left the opponent to move without a legal square");
    }
    // The host's record counts every ply, the computer's and passes included, so it indexes the
    // shared opening directly. For example, with the computer black the first opponent turn sees
    // ply 1 and clicks opening[1].
    const std::size_t ply = host.plies().size();
    const int square = ply < opening.size()
                           ? opening[ply]
                           : opponent.ChooseMove(state.board, state.moveCount, host.plies());
    if (square == kNoMove || !state.board.IsLegalSquare(square)) {
      throw MatchError(std::string("the opponent played ") +
                       (square == kNoMove ? std::string("pass") : SquareName(square)) +
                       ", not a legal move, at move " + std::to_string(state.moveCount + 1) + " (" +
                       FormatPositionText(state.board) + ")");
    }
    // The computer's next turn is the one after this ply: past the opening, it may use
    // learned moves again.
    if (ply + 1 >= opening.size()) learnedSwitch.Restore();
    // A click that leaves moveCount unchanged was ignored by the game.
    const int before = state.moveCount;
    game.OnSquareClicked(square);
    if (game.state().moveCount == before) throw MatchError("the game refused a legal click");
  }
  // This also covers a game that ended inside the opening, and it runs before resultsBookOn is
  // read, so the record shows the user's own setting.
  learnedSwitch.Restore();

  GameRecord record;
  record.computerColour = computerColour;
  record.resultsBookOn = game.state().useResultsBook;
  record.plies = host.plies();
  record.openingPlies = static_cast<int>(opening.size());
  record.blackDiscs = game.state().board.CountDiscs(kBlack);
  record.whiteDiscs = game.state().board.CountDiscs(kWhite);
  record.result = ComputerResult(host.humanResult());
  for (const Ply& ply : record.plies) {
    if (ply.colour != computerColour || ply.square == kNoMove) continue;
    // Opening answers carry the search origin, so the opening flag excludes them; passes were
    // skipped above.
    if (ply.origin != MoveOrigin::kHuman && !ply.opening) ++record.computerMoves;
    if (ply.origin == MoveOrigin::kLearned) ++record.learnedMoves;
    if (ply.origin == MoveOrigin::kResultsBook) ++record.bookMoves;
  }
  // Counted after the game, once it has had its chance to learn.
  record.learnedFiles = CountLearnedFiles(game.store().directory());
  return record;
}

// Each attempt replays from the start position. An attempt that finds no legal square before
// reaching `plies`, or ends where the side to move must pass, is discarded and drawn again.
std::vector<int> RandomOpening(std::mt19937& random, int plies) {
  for (;;) {
    Board board;
    board.SetStartPosition();
    std::vector<int> opening;
    while (static_cast<int>(opening.size()) < plies) {
      const std::vector<int> squares = LegalSquaresByNumber(board);
      if (squares.empty()) break;
      const int square = squares[random() % squares.size()];
      board.Play(square);
      opening.push_back(square);
    }
    // An opening that ends the game or needs a pass is drawn again.
    if (static_cast<int>(opening.size()) == plies && board.HasLegalMove()) return opening;
  }
}

int CountLearnedFiles(const std::filesystem::path& directory) {
  std::error_code error;
  int count = 0;
  // Any filesystem error ends the count quietly with what was counted so far; a missing directory
  // gives 0.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (IsPositionKeyName(name) && it->is_regular_file(error)) ++count;
  }
  return count;
}

}  // namespace reversi::cli
