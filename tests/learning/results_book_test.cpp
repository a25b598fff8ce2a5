// SPDX-License-Identifier: GPL-3.0-or-later
// The results book as a library: its keys, its records and values, a kill in the middle
// of a transaction, a reader that never writes, files that are not a book of this game.
#include "learning/results_book.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "learning/book_choice.h"
#include "learning/book_key.h"
#include "learning/results_book_keeper.h"
#include "tests/support/book_games.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::RandomBookGame;
using reversi::testing::ReadBytes;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

// The square in the reflection of the board in its main diagonal.
int Transposed(int square) {
  return square == kNoMove ? kNoMove : SquareNumber(square / 8, square % 8);
}

std::unique_ptr<ResultsBook> OpenBook(const std::filesystem::path& file,
                                      ResultsBook::Access access = ResultsBook::Access::kWrite) {
  return ResultsBook::Open(file, access).book;
}

const BookEntry* FindEntry(const std::vector<BookEntry>& entries, int move) {
  for (const BookEntry& entry : entries)
    if (entry.move == move) return &entry;
  return nullptr;
}

TEST(BookKeyTest, MirrorImagesThatKeepTheStartShareAKeyAndTheirMoves) {
  const BookGame game = RandomBookGame(7);
  Board position = game.start;
  Board mirror = game.start;
  for (std::size_t i = 0; i < 12; ++i) {
    const BookKey key = MakeBookKey(position, position.MoverColour());
    const BookKey mirrorKey = MakeBookKey(mirror, mirror.MoverColour());
    EXPECT_EQ(key.bytes, mirrorKey.bytes) << "ply " << i;
    EXPECT_EQ(BookMoveOf(key, game.moves[i]), BookMoveOf(mirrorKey, Transposed(game.moves[i])));
    position.Play(game.moves[i]);
    mirror.Play(Transposed(game.moves[i]));
  }
  // The side to move is part of the key; a reflection that does not keep the start is not
  // one of the images.
  Board start;
  start.SetStartPosition();
  EXPECT_NE(MakeBookKey(start, kBlack).bytes, MakeBookKey(start, kWhite).bytes);
  Board left = start;
  left.Play(SquareNumber(2, 3));
  Board flipped = left;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      flipped.Set(x, y, left.At(7 - x, y));
  EXPECT_NE(MakeBookKey(left, kWhite).bytes, MakeBookKey(flipped, kWhite).bytes);
  // The four first moves of the game are one move of the book.
  const BookKey startKey = MakeBookKey(start, kBlack);
  std::vector<int> moves;
  for (const int square : start.LegalSquares())
    moves.push_back(BookMoveOf(startKey, square));
  EXPECT_EQ(std::count(moves.begin(), moves.end(), moves.front()), 4);
}

TEST(ResultsBookTest, SymmetricGamesShareEntriesWithTheirResults) {
  TempDir dir;
  auto book = OpenBook(dir.path() / kResultsBookName);
  ASSERT_TRUE(book);
  BookGame game = RandomBookGame(3);
  BookGame mirror = game;
  for (int& move : mirror.moves)
    move = Transposed(move);
  ASSERT_TRUE(book->RecordGame(game));
  ASSERT_TRUE(book->RecordGame(mirror));

  const std::optional<ReplayedGame> replayed = ReplayBookGame(game);
  ASSERT_TRUE(replayed);
  const BookSummary summary = book->Summary();
  EXPECT_EQ(summary.games, 2);
  EXPECT_EQ(summary.entries, static_cast<long long>(game.moves.size()));
  EXPECT_EQ(summary.results, (std::vector<int>(2, replayed->blackMinusWhite)));
  // Every ply: the mover's result, twice; the last one's value is the final result.
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const Board& position = replayed->positions[i];
    const BookKey key = MakeBookKey(position, position.MoverColour());
    const std::vector<BookEntry> entries = book->EntriesAt(key.bytes);
    const BookEntry* entry = FindEntry(entries, BookMoveOf(key, game.moves[i]));
    ASSERT_NE(entry, nullptr);
    const int result = position.MoverColour() * replayed->blackMinusWhite;
    EXPECT_EQ(entry->games, 2);
    EXPECT_EQ(entry->won + entry->drawn + entry->lost, 2);
    EXPECT_EQ(entry->won, result > 0 ? 2 : 0);
    EXPECT_EQ(entry->best, result);
    EXPECT_EQ(entry->worst, result);
    // With nothing else known, each move is worth the game's result.
    EXPECT_EQ(entry->value, result);
  }
}

TEST(ResultsBookTest, ValuesBackUpTheBestMoveAtEveryPosition) {
  TempDir dir;
  auto book = OpenBook(dir.path() / kResultsBookName);
  ASSERT_TRUE(book);
  const BookGame game = RandomBookGame(11);
  ASSERT_TRUE(book->RecordGame(game));
  const std::optional<ReplayedGame> replayed = ReplayBookGame(game);
  ASSERT_TRUE(replayed);
  // An untried move, four plies from the end, valued exactly at a win by 40 for its mover.
  const std::size_t ply = game.moves.size() - 4;
  const Board& position = replayed->positions[ply];
  const BookKey key = MakeBookKey(position, position.MoverColour());
  int untried = -1;
  for (const int square : position.LegalSquares())
    if (BookMoveOf(key, square) != BookMoveOf(key, game.moves[ply])) untried = square;
  ASSERT_NE(untried, -1) << "seed 11 has a choice there";
  ASSERT_TRUE(book->StoreValues({{key.bytes, BookMoveOf(key, untried), 40, true}}, game));
  // The move that led there is now worth -40 to its mover, and so on up the line.
  const Board& before = replayed->positions[ply - 1];
  const BookKey beforeKey = MakeBookKey(before, before.MoverColour());
  const std::vector<BookEntry> entries = book->EntriesAt(beforeKey.bytes);
  const BookEntry* entry = FindEntry(entries, BookMoveOf(beforeKey, game.moves[ply - 1]));
  ASSERT_NE(entry, nullptr);
  EXPECT_LE(entry->value, -40);
  EXPECT_FALSE(entry->exact) << "the position after it has moves not yet valued";
  // The played line's statistics stay those of the game.
  const int result = before.MoverColour() * replayed->blackMinusWhite;
  EXPECT_EQ(entry->best, result);
}

TEST(ResultsBookTest, IllegalGamesAreRefusedAndLeaveTheBookAsItWas) {
  TempDir dir;
  auto book = OpenBook(dir.path() / kResultsBookName);
  ASSERT_TRUE(book);
  BookGame game = RandomBookGame(5);
  BookGame illegal = game;
  illegal.moves[10] = 0;  // a corner is never legal on move 11 of these games
  EXPECT_FALSE(book->RecordGame(illegal));
  BookGame badPass = game;
  badPass.moves[0] = kNoMove;
  EXPECT_FALSE(book->RecordGame(badPass));
  EXPECT_EQ(book->Summary().games, 0);
  EXPECT_TRUE(book->RecordGame(game));
  EXPECT_EQ(book->Summary().games, 1);
}

// The file keeps a pass as the move 64, one past the squares, as it always has; the
// library hands it out as kNoMove. A conversion missed on one side would store -1, or
// show the pass twice (played and valued) or not at all.
TEST(ResultsBookTest, APassIsStoredAsMove64AndReadBackAsNoMove) {
  BookGame game;
  std::size_t pass = 0;
  for (std::uint32_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 1000u) << "no seeded game with a pass";
    game = RandomBookGame(seed);
    const auto found = std::find(game.moves.begin(), game.moves.end(), kNoMove);
    if (found == game.moves.end()) continue;
    pass = static_cast<std::size_t>(found - game.moves.begin());
    break;
  }
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  auto book = OpenBook(file);
  ASSERT_TRUE(book);
  ASSERT_TRUE(book->RecordGame(game));
  const Board before = ReplayBookGame(game)->positions[pass];
  const BookKey key = MakeBookKey(before, before.MoverColour());
  ASSERT_TRUE(book->StoreValues({BookValue{key.bytes, kNoMove, 3, false}}, game));
  const std::vector<BookEntry> entries = book->EntriesAt(key.bytes);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].move, kNoMove);
  EXPECT_EQ(entries[0].games, 1);

  SqliteConnection db;
  ASSERT_EQ(db.Open(file, SQLITE_OPEN_READONLY), SQLITE_OK);
  SqliteStatement games(db.get(), "SELECT moves FROM games");
  ASSERT_EQ(games.Step(), SQLITE_ROW);
  const std::string stored = games.Blob(0);
  ASSERT_EQ(stored.size(), game.moves.size());
  EXPECT_EQ(stored[pass], '\x40');
  long long passRows = 0;
  long long passValues = 0;
  long long outside = 0;
  ASSERT_EQ(db.QueryInt("SELECT count(*) FROM moves WHERE move = 64", passRows), SQLITE_OK);
  ASSERT_EQ(db.QueryInt("SELECT count(*) FROM alternatives WHERE move = 64", passValues),
            SQLITE_OK);
  ASSERT_EQ(db.QueryInt("SELECT (SELECT count(*) FROM moves WHERE move NOT BETWEEN 0 AND 64) +"
                        " (SELECT count(*) FROM alternatives WHERE move NOT BETWEEN 0 AND 64)",
                        outside),
            SQLITE_OK);
  EXPECT_GE(passRows, 1);
  EXPECT_EQ(passValues, 1);
  EXPECT_EQ(outside, 0);
}

TEST(ResultsBookTest, AKillInTheMiddleOfATransactionLeavesThePreviousGames) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  {
    auto book = OpenBook(file);
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->RecordGame(RandomBookGame(1)));
    ASSERT_TRUE(book->RecordGame(RandomBookGame(2)));
  }
  const BookSummary before = OpenBook(file)->Summary();
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Half way through a game's transaction: every row changed, nothing committed.
    SqliteConnection db;
    if (db.Open(file, SQLITE_OPEN_READWRITE) != SQLITE_OK) ::_exit(2);
    if (db.Execute("BEGIN IMMEDIATE; UPDATE moves SET games = games + 100, value = 99;"
                   "DELETE FROM games WHERE id = 1;"
                   "INSERT INTO games(computer, result, moves) VALUES(1, 64, x'00');") != SQLITE_OK)
      ::_exit(3);
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  auto book = OpenBook(file);
  ASSERT_TRUE(book);
  const BookSummary after = book->Summary();
  EXPECT_EQ(after.games, before.games);
  EXPECT_EQ(after.entries, before.entries);
  EXPECT_EQ(after.results, before.results);
  EXPECT_TRUE(book->RecordGame(RandomBookGame(3)));
  EXPECT_EQ(book->Summary().games, 3);
}

TEST(ResultsBookTest, AReaderFindsWhatTheWriterRecordedAndNeverWrites) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  // No book yet: a reader neither finds nor makes one.
  const ResultsBook::Opening none = ResultsBook::Open(file, ResultsBook::Access::kRead);
  EXPECT_FALSE(none.book);
  EXPECT_EQ(none.notice, "");
  EXPECT_FALSE(std::filesystem::exists(file));

  auto writer = OpenBook(file);
  ASSERT_TRUE(writer);
  const BookGame game = RandomBookGame(9);
  ASSERT_TRUE(writer->RecordGame(game));
  auto reader = OpenBook(file, ResultsBook::Access::kRead);
  ASSERT_TRUE(reader);
  const std::string bytes = ReadBytes(file);
  EXPECT_FALSE(reader->RecordGame(game));
  EXPECT_FALSE(reader->StoreValues({{"x", 1, 2, true}}, game));
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_EQ(reader->Summary().games, 1);
  // It sees the writer's next game too.
  ASSERT_TRUE(writer->RecordGame(RandomBookGame(10)));
  EXPECT_EQ(reader->Summary().games, 2);
}

// A book of one game whose first bytes are overwritten.
void MakeDamagedBook(const std::filesystem::path& file, const std::filesystem::path&) {
  {
    auto book = ResultsBook::Open(file, ResultsBook::Access::kWrite).book;
    book->RecordGame(RandomBookGame(4));
  }
  std::string bytes = ReadBytes(file);
  std::fill(bytes.begin(), bytes.begin() + 100, '\x5a');
  WriteBytes(file, bytes);
}

// Files that are not a book of this game: set aside, with a message, and a new book begun.
TEST(ResultsBookTest, ADamagedOrForeignFileIsSetAsideAndANewBookBegun) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& file, const std::filesystem::path& other);
  };
  const Case cases[] = {
      {"not a database",
       [](const std::filesystem::path& file, const std::filesystem::path&) {
         WriteBytes(file, std::string(5000, 'x'));
       }},
      {"a damaged book", MakeDamagedBook},
      {"another program's database",
       [](const std::filesystem::path& file, const std::filesystem::path&) {
         SqliteConnection db;
         db.Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
         db.Execute("CREATE TABLE moves(a, b); INSERT INTO moves VALUES(1, 2);");
       }},
      {"a link to another file",
       [](const std::filesystem::path& file, const std::filesystem::path& other) {
         WriteBytes(other, "someone else's file");
         std::filesystem::create_symlink(other, file);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path file = dir.path() / kResultsBookName;
    const std::filesystem::path other = dir.path() / "other";
    c.make(file, other);
    const std::string before = ReadBytes(file);
    const bool wasLink = std::filesystem::is_symlink(file);

    // A reader leaves it alone.
    const ResultsBook::Opening read = ResultsBook::Open(file, ResultsBook::Access::kRead);
    EXPECT_FALSE(read.book);
    EXPECT_EQ(ReadBytes(file), before);

    const ResultsBook::Opening opening = ResultsBook::Open(file, ResultsBook::Access::kWrite);
    ASSERT_TRUE(opening.book);
    const std::filesystem::path aside(file.string() + ".set-aside-1");
    EXPECT_NE(opening.notice.find("moved to " + aside.string()), std::string::npos)
        << opening.notice;
    EXPECT_EQ(std::filesystem::is_symlink(aside), wasLink);
    EXPECT_EQ(ReadBytes(aside), before);
    if (wasLink) {
      EXPECT_EQ(ReadBytes(other), "someone else's file");
    }
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(opening.book->RecordGame(RandomBookGame(8)));
    EXPECT_EQ(opening.book->Summary().games, 1);
  }
}

// A book found damaged while in use is set aside at the next new game.
TEST(ResultsBookTest, ABookFoundDamagedInUseIsSetAsideAtTheNextGame) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / kResultsBookName;
  ResultsBookKeeper keeper(file);
  keeper.Prepare(true);
  ASSERT_TRUE(keeper.writable());
  ASSERT_TRUE(keeper.book()->RecordGame(RandomBookGame(1)));
  const std::string damaged(ReadBytes(file).size(), 'x');
  WriteBytes(file, damaged);
  EXPECT_FALSE(keeper.book()->RecordGame(RandomBookGame(2)));
  EXPECT_TRUE(keeper.book()->damaged());
  keeper.Prepare(true);
  const std::string notice = keeper.TakeNotice();
  EXPECT_NE(notice.find("found damaged"), std::string::npos) << notice;
  EXPECT_EQ(ReadBytes(file.string() + ".set-aside-1"), damaged);
  ASSERT_TRUE(keeper.writable());
  EXPECT_TRUE(keeper.book()->RecordGame(RandomBookGame(3)));
  EXPECT_EQ(keeper.book()->Summary().games, 1);
  EXPECT_EQ(keeper.TakeNotice(), "");
}

BookEntry PlayedEntry(const BookKey& key, int square, int value, std::optional<int> deviation) {
  BookEntry entry;
  entry.move = BookMoveOf(key, square);
  entry.games = 1;
  entry.value = value;
  entry.deviation = deviation;
  return entry;
}

BookEntry ValuedEntry(const BookKey& key, int square, int value, bool exact) {
  BookEntry entry;
  entry.move = BookMoveOf(key, square);
  entry.value = value;
  entry.exact = exact;
  return entry;
}

struct ChoiceCase {
  const char* name;
  std::vector<BookEntry> entries;
  std::optional<int> chosen;  // index into legal
  std::vector<int> searchAmong;
};

// The cases of the choice among `legal`, white's moves at `key`.
std::vector<ChoiceCase> ChoiceCases(const BookKey& key, const std::vector<int>& legal) {
  const auto played = [&](int index, int value, std::optional<int> deviation = std::nullopt) {
    return PlayedEntry(key, legal[index], value, deviation);
  };
  const auto valued = [&](int index, int value, bool exact) {
    return ValuedEntry(key, legal[index], value, exact);
  };
  return {
      {"nothing known", {}, std::nullopt, {}},
      {"a known win before a bigger untried one", {played(2, 2), valued(0, 30, true)}, 2, {}},
      {"an untried win before a known draw", {played(0, 0), valued(1, 6, false)}, 1, {}},
      {"a lost line with a win to try later before a known draw",
       {played(0, 0), played(1, -8, 5)},
       1,
       {}},
      {"a known draw before an untried loss", {played(0, 0), valued(1, -6, false)}, 0, {}},
      {"a drawn line with a win to try later before a known draw",
       {played(0, 0), played(1, 0, 3)},
       1,
       {}},
      {"a known draw before a drawn line whose next try is a loss",
       {played(0, 0, -3), played(1, -1, -2)},
       0,
       {}},
      {"a known draw before a known loss", {played(0, 0), played(1, -4)}, 0, {}},
      {"an untried move before a lost line whose next try is worse",
       {played(0, -10, -6), valued(1, -4, false), played(2, -2)},
       1,
       {}},
      {"a lost line whose next try is better before an untried move",
       {played(0, -10, -3), valued(1, -4, false), played(2, -2)},
       0,
       {}},
      {"an untried move before a lost line whose next try is as good",
       {played(0, -10, -4), valued(1, -4, false)},
       1,
       {}},
      {"a lost line with a try before an unvalued move", {played(0, -10, -30)}, 0, {}},
      {"unvalued moves before a known loss", {played(0, -2)}, std::nullopt, {legal[1], legal[2]}},
      {"an exact untried loss is a known loss",
       {played(0, -2), valued(1, -8, true)},
       std::nullopt,
       {legal[2]}},
      {"the least known loss when all are lost",
       {played(0, -20), played(1, -4), valued(2, -8, true)},
       1,
       {}},
  };
}

// The choice by result, one position with every kind of move the book can know.
TEST(BookChoiceTest, KnownWinThenBetterOfDrawAndUntriedKnownLossLast) {
  Board board;
  board.SetStartPosition();
  board.Play(SquareNumber(3, 2));  // d3; white has three moves, none mirror images
  const std::vector<int> legal = board.LegalSquares();
  ASSERT_EQ(legal.size(), 3u);
  const BookKey key = MakeBookKey(board, kWhite);
  const std::vector<ChoiceCase> cases = ChoiceCases(key, legal);
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BookChoice choice = ChooseByResult(board, c.entries);
    if (c.chosen) {
      ASSERT_TRUE(choice.square);
      EXPECT_EQ(*choice.square, legal[*c.chosen]);
    } else {
      EXPECT_FALSE(choice.square);
    }
    EXPECT_EQ(choice.searchAmong, c.searchAmong);
  }
}

}  // namespace
}  // namespace reversi
