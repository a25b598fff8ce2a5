// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search_worker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/reference_search.h"
#include "game/game.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::TempDir;

// Tells the test when a search has really begun, so that a stop meets a running search.
class SignallingSearcher : public Searcher {
 public:
  SearchResult Search(const SearchRequest& request, const std::atomic<bool>& stop) override {
    started.store(true);
    return reference.Search(request, stop);
  }
  void WaitUntilStarted() const {
    while (!started.load())
      std::this_thread::yield();
  }

  std::atomic<bool> started{false};
  ReferenceSearch reference;
};

// Collects what the worker hands back; read by the test only after a join.
struct Delivery {
  std::mutex mutex;
  std::vector<SearchResult> results;
  std::vector<std::thread::id> threads;

  SearchWorker::ResultCallback Callback() {
    return [this](const SearchResult& result) {
      const std::lock_guard<std::mutex> lock(mutex);
      results.push_back(result);
      threads.push_back(std::this_thread::get_id());
    };
  }
};

SearchRequest StartPositionRequest(int rootDepth) {
  SearchRequest request;
  request.board.SetStartPosition();
  request.humanIsWhite = 1;
  request.rootDepth = rootDepth;
  return request;
}

TEST(SearchWorkerTest, DeliversTheSearchResultOnTheWorkerThread) {
  ReferenceSearch searcher;
  SearchWorker worker(searcher);
  Delivery delivery;
  const std::atomic<bool> neverStop{false};
  for (int depth : {1, 3}) {
    const SearchRequest request = StartPositionRequest(depth);
    ASSERT_TRUE(worker.Start(request, delivery.Callback()));
    worker.Join();
    EXPECT_FALSE(worker.running());
    const SearchResult expected = searcher.Search(request, neverStop);
    ASSERT_FALSE(delivery.results.empty());
    EXPECT_EQ(delivery.results.back().square, expected.square);
    EXPECT_EQ(delivery.results.back().nodes, expected.nodes);
    EXPECT_NE(delivery.threads.back(), std::this_thread::get_id());
  }
  EXPECT_EQ(delivery.results.size(), 2u);
  // One parked thread served both searches.
  EXPECT_EQ(delivery.threads.front(), delivery.threads.back());
}

TEST(SearchWorkerTest, StartingAgainJoinsThePreviousWorker) {
  ReferenceSearch searcher;
  SearchWorker worker(searcher);
  Delivery delivery;
  ASSERT_TRUE(worker.Start(StartPositionRequest(2), delivery.Callback()));
  ASSERT_TRUE(worker.Start(StartPositionRequest(2), delivery.Callback()));
  worker.Join();
  EXPECT_EQ(delivery.results.size(), 2u);
}

// Nine plies from the start take the reference search a long time: the stop must cut it
// short, and no result may arrive. A search that ignored the flag would hang this test.
TEST(SearchWorkerTest, AStoppedSearchEndsPromptlyAndDeliversNothing) {
  SignallingSearcher searcher;
  Delivery delivery;
  {
    SearchWorker worker(searcher);
    ASSERT_TRUE(worker.Start(StartPositionRequest(9), delivery.Callback()));
    searcher.WaitUntilStarted();
    worker.Stop();
    EXPECT_FALSE(worker.running());
  }
  EXPECT_TRUE(delivery.results.empty());

  // The destructor stops a running search the same way.
  searcher.started.store(false);
  {
    SearchWorker worker(searcher);
    ASSERT_TRUE(worker.Start(StartPositionRequest(9), delivery.Callback()));
    searcher.WaitUntilStarted();
  }
  EXPECT_TRUE(delivery.results.empty());
}

// A host like the window's: searches run on the worker, and results come back to the
// owning thread, which plays them. Closing stops the worker first.
class ThreadedHost : public GameHost {
 public:
  explicit ThreadedHost(Searcher& searcher) : worker_(searcher) {}
  void Attach(Game& game) { game_ = &game; }

  void Repaint() override {}
  void ShowResult(const std::string&) override {}
  void ScheduleComputerTurn() override { game_->RunComputerTurn(); }
  void RequestSearch(const SearchRequest& request) override {
    ASSERT_TRUE(worker_.Start(request, [this](const SearchResult& result) {
      const std::lock_guard<std::mutex> lock(mutex_);
      arrived_ = result.square;
    }));
  }

  // The owner's side of a queued call: wait for the result, then play it.
  void DeliverResult() {
    worker_.Join();
    std::optional<int> square;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      square = arrived_;
      arrived_.reset();
    }
    ASSERT_TRUE(square.has_value());
    game_->OnSearchResult(*square);
  }
  void Close() { worker_.Stop(); }
  bool ResultArrived() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return arrived_.has_value();
  }

 private:
  SearchWorker worker_;
  Game* game_ = nullptr;
  std::mutex mutex_;
  std::optional<int> arrived_;
};

TEST(SearchWorkerTest, AGameCarriesOnWithTheWorkersResult) {
  TempDir dir;
  ReferenceSearch searcher;
  ThreadedHost host(searcher);
  LearningStore store(dir.path() / "headwork");
  Game game(host, store);
  host.Attach(game);
  game.SetLevel(2);
  game.NewGameAsWhite();
  ASSERT_TRUE(game.computerBusy());
  host.DeliverResult();
  EXPECT_EQ(game.state().moveCount, 1);
  EXPECT_FALSE(game.computerBusy());
  EXPECT_TRUE(game.state().HumanToMove());
}

TEST(SearchWorkerTest, ClosingDuringADeepSearchChangesNothing) {
  TempDir dir;
  SignallingSearcher searcher;
  ThreadedHost host(searcher);
  LearningStore store(dir.path() / "headwork");
  Game game(host, store);
  host.Attach(game);
  game.SetLevel(9);
  game.NewGameAsWhite();
  const GameState before = game.state();
  searcher.WaitUntilStarted();
  host.Close();
  EXPECT_FALSE(host.ResultArrived());
  EXPECT_EQ(game.state().board, before.board);
  EXPECT_EQ(game.state().moveCount, 0);
  EXPECT_EQ(game.state().passCount, 0);
}

}  // namespace
}  // namespace reversi
