// SPDX-License-Identifier: GPL-3.0-or-later
// Every thread start of the engine when the system refuses threads: the work is done on
// the caller's thread, with the same answers, and nothing terminates the program.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/endgame_solver.h"
#include "engine/fast_perft.h"
#include "engine/fast_search.h"
#include "engine/helper_pool.h"
#include "engine/parked_thread.h"
#include "engine/reference_search.h"
#include "engine/search_worker.h"
#include "engine/thread_start.h"
#include "tests/support/random_games.h"

namespace reversi {
namespace {

// A sanitizer's runtime maps memory as it goes, which the limit below would refuse it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Caps the process's address space a few MiB above what it maps now: too little for a new
// thread's stack (8 MiB), enough for the small allocations the work makes. The parent must not
// have joined a thread: its stack, kept for reuse, would serve the next one.
void RefuseNewThreads() {
  long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  if (pages <= 0) std::_Exit(3);
  const rlim_t limit =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{4} << 20);
  const rlimit capped{limit, limit};
  if (setrlimit(RLIMIT_AS, &capped) != 0) std::_Exit(3);
  // A test that could not refuse a thread would prove nothing.
  std::thread probe = StartThreadOrNone([] {});
  if (probe.joinable()) {
    probe.join();
    std::_Exit(4);
  }
}

// Runs `check` in a child process whose new threads the system refuses; the child's exit
// code is 0 when every expectation held, 1 when one failed.
void ExpectWithoutThreads(const std::function<bool()>& check) {
  if (kSanitized) GTEST_SKIP() << "the address-space limit would starve the sanitizer";
  EXPECT_EXIT(
      {
        RefuseNewThreads();
        std::_Exit(check() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The position of a random game with ten empty squares, searched to the end with the
// computer to move; scored by discs past the threshold, by the evaluation before it.
SearchRequest ToTheEnd(bool discs) {
  for (const GamePosition& position : RandomGame(7)) {
    if (60 - position.moveCount != 10 || !position.board.HasLegalMove()) continue;
    SearchRequest request;
    request.board = position.board;
    request.moveCount = position.moveCount;
    request.humanIsWhite = position.board.whiteToMove == 1 ? 0 : 1;
    request.endgameThreshold = discs ? position.moveCount - 1 : position.moveCount + 1;
    request.rootDepth = 10;
    return request;
  }
  ADD_FAILURE() << "no position with ten empty squares";
  return {};
}

TEST(ThreadRefusedTest, PoolsAndParkedThreadsWorkOnTheCallersThread) {
  ExpectWithoutThreads([] {
    const HelperPool pool(4);
    ParkedThread parked;
    std::thread::id ranOn;
    const bool onThread =
        parked.Run([&ranOn](const std::atomic<bool>&) { ranOn = std::this_thread::get_id(); });
    return pool.threads() == 1 && !onThread && ranOn == std::this_thread::get_id() &&
           !parked.busy();
  });
}

TEST(ThreadRefusedTest, PerftCountsAlone) {
  ExpectWithoutThreads([] {
    Board start;
    start.SetStartPosition();
    return FastPerft(start, 8, 2) == 390216;
  });
}

// The worker searches on the caller's thread and hands the result to the callback there.
TEST(ThreadRefusedTest, TheWorkerSearchesHere) {
  ReferenceSearch searcher;
  SearchRequest request;
  request.board.SetStartPosition();
  request.humanIsWhite = 1;
  request.rootDepth = 3;
  const SearchResult expected = searcher.Search(request);
  ExpectWithoutThreads([&] {
    SearchWorker worker(searcher);
    SearchResult delivered;
    std::thread::id deliveredOn;
    const bool onThread = worker.Start(request, [&](const SearchResult& result) {
      delivered = result;
      deliveredOn = std::this_thread::get_id();
    });
    return !onThread && !worker.running() && deliveredOn == std::this_thread::get_id() &&
           delivered.square == expected.square && delivered.nodes == expected.nodes;
  });
}

// The root's moves after the first, and the solver's progress, without their threads.
TEST(ThreadRefusedTest, SearchesToTheEndGiveTheSameAnswers) {
  struct Case {
    bool discs;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    const SearchRequest request = ToTheEnd(c.discs);
    // The fast search's answer is the reference's; a thread joined here would leave its
    // stack for the child to reuse.
    const SearchResult expected = ReferenceSearch().Search(request);
    // Made here, searched only in the child: its helper is started there, or not at all.
    FastSearch fast;
    ExpectWithoutThreads([&] {
      const SearchResult result = fast.Search(request);
      return result.square == expected.square && result.score == expected.score;
    });
  }
  const BitPosition position = ToBitPosition(ToTheEnd(true).board);
  EndgameSolver solver(1, 12);
  const EndgameSolution expected = solver.Solve(position, false);
  ExpectWithoutThreads([&] {
    EndgameControl control;
    int reports = 0;
    control.progress = [&reports](const EndgameProgress&) { ++reports; };
    control.progressInterval = std::chrono::milliseconds(1);
    const EndgameSolution solution = solver.Solve(position, false, control);
    return solution.score == expected.score && solution.square == expected.square && reports > 0;
  });
}

}  // namespace
}  // namespace reversi
