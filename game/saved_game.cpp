// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/saved_game.h"

#include <charconv>

#include "core/board_text.h"

namespace reversi {
namespace {

constexpr std::string_view kFormatLine = "QvReversi interrupted game 1";
// The keys in the order they are written; a file must have them all, in this order.
constexpr std::string_view kHuman = "human";
constexpr std::string_view kSearchDepth = "search-depth";
constexpr std::string_view kEndgameThreshold = "endgame-threshold";
constexpr std::string_view kUseLearned = "use-learned";
constexpr std::string_view kWriteLearned = "write-learned";
constexpr std::string_view kLearnResults = "learn-results";
constexpr std::string_view kMoves = "moves";
constexpr std::string_view kOrigins = "origins";

constexpr int kMostPlies = 60;

char OriginLetter(MoveOrigin origin) {
  switch (origin) {
    case MoveOrigin::kHuman:
      return 'h';
    case MoveOrigin::kLearned:
      return 'l';
    case MoveOrigin::kSearch:
      return 's';
    case MoveOrigin::kResultsBook:
      return 'b';
  }
  return '?';
}

std::optional<MoveOrigin> OriginOfLetter(char letter) {
  switch (letter) {
    case 'h':
      return MoveOrigin::kHuman;
    case 'l':
      return MoveOrigin::kLearned;
    case 's':
      return MoveOrigin::kSearch;
    case 'b':
      return MoveOrigin::kResultsBook;
    default:
      return std::nullopt;
  }
}

// Reads "key value\n" from the front of `text`, returning the value.
std::optional<std::string_view> TakeLine(std::string_view& text, std::string_view key) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key ||
      line[key.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

std::optional<int> TakeNumber(std::string_view& text, std::string_view key, int lowest,
                              int highest) {
  const std::optional<std::string_view> value = TakeLine(text, key);
  if (!value || value->empty()) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  if (error != std::errc() || end != value->data() + value->size()) return std::nullopt;
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

bool GameIsOver(const Board& board, int moveCount) {
  return moveCount >= kFullBoardMoves || board.CountDiscs(kBlack) == 0 ||
         board.CountDiscs(kWhite) == 0 ||
         (!board.HasLegalMoveFor(kBlack) && !board.HasLegalMoveFor(kWhite));
}

}  // namespace

std::string SavedGameText(const SavedGame& saved) {
  std::string moves;
  std::string origins;
  for (const PlayedMove& played : saved.moves) {
    moves += SquareName(played.move.square);
    origins += OriginLetter(played.move.origin);
  }
  std::string text(kFormatLine);
  text += '\n';
  const auto line = [&text](std::string_view key, const std::string& value) {
    text.append(key).append(" ").append(value).append("\n");
  };
  line(kHuman, saved.humanIsWhite ? "white" : "black");
  line(kSearchDepth, std::to_string(saved.search.searchDepth));
  line(kEndgameThreshold, std::to_string(saved.search.endgameThreshold));
  // A switch is kept as the digit 0 or 1.
  line(kUseLearned, saved.useLearned ? "1" : "0");
  line(kWriteLearned, saved.writeLearned ? "1" : "0");
  line(kLearnResults, saved.useResultsBook ? "1" : "0");
  line(kMoves, moves);
  line(kOrigins, origins);
  return text;
}

std::optional<SavedGame> ParseSavedGame(std::string_view text) {
  if (text.substr(0, kFormatLine.size()) != kFormatLine) return std::nullopt;
  text.remove_prefix(kFormatLine.size());
  if (text.empty() || text.front() != '\n') return std::nullopt;
  text.remove_prefix(1);

  SavedGame saved;
  const std::optional<std::string_view> human = TakeLine(text, kHuman);
  if (!human || (*human != "white" && *human != "black")) return std::nullopt;
  saved.humanIsWhite = *human == "white";
  const std::optional<int> depth = TakeNumber(text, kSearchDepth, 1, kMostPlies);
  const std::optional<int> threshold = TakeNumber(text, kEndgameThreshold, 0, kMostPlies);
  const std::optional<int> useLearned = TakeNumber(text, kUseLearned, 0, 1);
  const std::optional<int> writeLearned = TakeNumber(text, kWriteLearned, 0, 1);
  const std::optional<int> useResultsBook = TakeNumber(text, kLearnResults, 0, 1);
  if (!depth || !threshold || !useLearned || !writeLearned || !useResultsBook) return std::nullopt;
  saved.search = SearchSettings{*depth, *threshold};
  saved.useLearned = *useLearned != 0;
  saved.writeLearned = *writeLearned != 0;
  saved.useResultsBook = *useResultsBook != 0;

  const std::optional<std::string_view> moves = TakeLine(text, kMoves);
  const std::optional<std::string_view> origins = TakeLine(text, kOrigins);
  if (!moves || !origins || !text.empty()) return std::nullopt;
  if (moves->size() % 2 != 0 || moves->size() / 2 != origins->size() ||
      origins->size() > static_cast<std::size_t>(kMostPlies)) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < origins->size(); ++i) {
    const std::optional<int> square = ParseSquareName(moves->substr(2 * i, 2));
    const std::optional<MoveOrigin> origin = OriginOfLetter((*origins)[i]);
    if (!square || !origin) return std::nullopt;
    // The position before each move comes from the replay; the colour too.
    saved.moves.push_back(PlayedMove{Board(), MovePlayed{0, *square, *origin}});
  }
  return saved;
}

std::optional<ResumedPosition> ReplaySavedGame(const SavedGame& saved) {
  ResumedPosition game;
  game.board.SetStartPosition();
  const int human = saved.humanIsWhite ? kWhite : kBlack;
  int humanPasses = 0;
  int passesSinceHumanMove = 0;
  // The side to move passes while it has no legal square and the game goes on.
  const auto settleTurn = [&] {
    if (GameIsOver(game.board, game.moveCount) || game.board.HasLegalMove()) return;
    if (game.board.MoverColour() == human) {
      ++humanPasses;
      ++passesSinceHumanMove;
    }
    game.board.ToggleSideToMove();
  };
  for (const PlayedMove& recorded : saved.moves) {
    settleTurn();
    if (GameIsOver(game.board, game.moveCount)) return std::nullopt;
    const int square = recorded.move.square;
    const int mover = game.board.MoverColour();
    if (!IsSquareNumber(square) || !game.board.IsLegalSquare(square)) return std::nullopt;
    if ((recorded.move.origin == MoveOrigin::kHuman) != (mover == human)) return std::nullopt;
    if (mover == human) {
      game.humanTurns.push_back(ResumedPosition::HumanTurn{game.moves.size(), humanPasses});
      passesSinceHumanMove = 0;
    }
    game.moves.push_back(PlayedMove{game.board, MovePlayed{mover, square, recorded.move.origin}});
    game.board.Play(square);
    game.moveCount += 1;
  }
  settleTurn();
  if (GameIsOver(game.board, game.moveCount)) return std::nullopt;
  const bool computerToMove = game.board.MoverColour() != human;
  game.pendingHumanPasses = computerToMove ? passesSinceHumanMove : 0;
  game.passCount = humanPasses - game.pendingHumanPasses;
  return game;
}

}  // namespace reversi
