#include "engine/bitboard.h"

#include <array>

namespace reversi {
namespace {

// Opponent discs that a run may pass through sideways or diagonally: none on the left or
// right edge, so a run can never wrap from one row into the next. Runs along a column
// fall off the top or bottom by themselves.
constexpr Bitboard kNoSideEdges = 0x7E7E7E7E7E7E7E7EULL;

// One step of `Shift` squares: towards higher squares when positive, lower when negative.
template <int Shift>
Bitboard Step(Bitboard bits) {
  if constexpr (Shift > 0) {
    return bits << Shift;
  } else {
    return bits >> -Shift;
  }
}

// The run of passable opponent discs that starts next to `from` in one direction; six
// steps reach the far side of the board.
template <int Shift>
Bitboard OpponentRun(Bitboard from, Bitboard passable) {
  Bitboard run = Step<Shift>(from) & passable;
  run |= Step<Shift>(run) & passable;
  run |= Step<Shift>(run) & passable;
  run |= Step<Shift>(run) & passable;
  run |= Step<Shift>(run) & passable;
  run |= Step<Shift>(run) & passable;
  return run;
}

// Squares just beyond a run that starts next to a player disc, in both senses of a line.
template <int Shift>
Bitboard MovesAlong(Bitboard player, Bitboard passable) {
  return Step<Shift>(OpponentRun<Shift>(player, passable)) |
         Step<-Shift>(OpponentRun<-Shift>(player, passable));
}

// The squares from each square to the edge in one direction, nearest first.
struct Ray {
  int dx;
  int dy;
};
// Rays towards higher square numbers first (the nearest square is the lowest bit), then
// towards lower ones (the nearest is the highest bit).
constexpr std::array<Ray, 4> kRaysUp{{{1, 0}, {0, 1}, {-1, 1}, {1, 1}}};
constexpr std::array<Ray, 4> kRaysDown{{{-1, 0}, {0, -1}, {1, -1}, {-1, -1}}};

constexpr std::array<std::array<Bitboard, 64>, 4> RayTable(const std::array<Ray, 4>& rays) {
  std::array<std::array<Bitboard, 64>, 4> table{};
  for (std::size_t r = 0; r < rays.size(); ++r) {
    for (int square = 0; square < kSquares; ++square) {
      Bitboard squares = 0;
      for (int x = square % 8 + rays[r].dx, y = square / 8 + rays[r].dy; OnBoard(x, y);
           x += rays[r].dx, y += rays[r].dy) {
        squares |= SquareBit(SquareNumber(x, y));
      }
      table[r][static_cast<std::size_t>(square)] = squares;
    }
  }
  return table;
}
constexpr auto kUpRays = RayTable(kRaysUp);
constexpr auto kDownRays = RayTable(kRaysDown);

}  // namespace

BitPosition ToBitPosition(const Board& board) {
  BitPosition position;
  position.whiteToMove = board.whiteToMove;
  const int mover = board.MoverColour();
  for (int square = 0; square < kSquares; ++square) {
    const int colour = board.cells[BoardIndexOfSquare(square)];
    if (colour == mover) position.player |= SquareBit(square);
    if (colour == -mover) position.opponent |= SquareBit(square);
  }
  return position;
}

Board ToBoard(const BitPosition& position) {
  Board board;
  board.whiteToMove = position.whiteToMove;
  const int mover = board.MoverColour();
  for (int square = 0; square < kSquares; ++square) {
    int colour = kEmpty;
    if ((position.player & SquareBit(square)) != 0) colour = mover;
    if ((position.opponent & SquareBit(square)) != 0) colour = -mover;
    board.cells[BoardIndexOfSquare(square)] = colour;
  }
  return board;
}

Bitboard LegalMoves(Bitboard player, Bitboard opponent) {
  const Bitboard sideways = opponent & kNoSideEdges;
  const Bitboard moves = MovesAlong<1>(player, sideways) | MovesAlong<8>(player, opponent) |
                         MovesAlong<7>(player, sideways) | MovesAlong<9>(player, sideways);
  return moves & ~(player | opponent);
}

// Along each ray the first square that does not hold an opponent disc closes the run
// when it holds a player disc; the opponent discs before it flip.
Bitboard Flips(Bitboard player, Bitboard opponent, int square) {
  const std::size_t index = static_cast<std::size_t>(square);
  Bitboard flipped = 0;
  for (std::size_t r = 0; r < 4; ++r) {
    const Bitboard ray = kUpRays[r][index];
    const Bitboard stops = ray & ~opponent;
    const Bitboard nearest = stops & (0 - stops);
    if ((nearest & player) != 0) flipped |= ray & (nearest - 1);
  }
  for (std::size_t r = 0; r < 4; ++r) {
    const Bitboard ray = kDownRays[r][index];
    const Bitboard stops = ray & ~opponent;
    if (stops == 0) continue;
    const Bitboard nearest = Bitboard{1} << (63 - std::countl_zero(stops));
    if ((nearest & player) != 0) flipped |= ray & ~((nearest << 1) - 1);
  }
  return flipped;
}

}  // namespace reversi
