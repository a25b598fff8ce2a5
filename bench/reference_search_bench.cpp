// SPDX-License-Identifier: GPL-3.0-or-later
// Times the reference search at levels 1 to 6 over the fixed benchmark positions, and
// prints a node-count signature: a change that claims to keep the search as it is must
// leave the signature unchanged.
//   reference_search_bench [MAX_LEVEL]   (default 6: a few seconds; 7 and up take long)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_positions.h"
#include "engine/reference_search.h"

namespace {

using reversi::ReferenceSearch;
using reversi::SearchRequest;
using reversi::SearchResult;
using reversi::bench::BenchPosition;

constexpr int kSignatureDepth = 4;

struct Timed {
  SearchResult result;
  double ms = 0;
};

Timed TimeSearch(ReferenceSearch& searcher, const SearchRequest& request) {
  const std::atomic<bool> neverStop{false};
  const auto start = std::chrono::steady_clock::now();
  Timed timed;
  timed.result = searcher.Search(request, neverStop);
  timed.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return timed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int maxLevel = argc > 1 ? std::atoi(argv[1]) : 6;
  const std::vector<BenchPosition> positions = reversi::bench::SeededBenchPositions();
  ReferenceSearch searcher;

  std::printf("reference search, %zu positions from seeded games (moves 6 to 54)\n",
              positions.size());
  std::printf("%-6s %9s %14s %11s %11s\n", "level", "positions", "total nodes", "median ms",
              "max ms");
  for (int level = 1; level <= maxLevel; ++level) {
    std::uint64_t nodes = 0;
    std::vector<double> times;
    for (const BenchPosition& position : positions) {
      const Timed timed = TimeSearch(searcher, reversi::bench::RequestAtLevel(position, level));
      nodes += timed.result.nodes;
      times.push_back(timed.ms);
    }
    std::printf("%-6d %9zu %14llu %11.3f %11.3f\n", level, times.size(),
                static_cast<unsigned long long>(nodes), Median(times),
                *std::max_element(times.begin(), times.end()));
  }

  std::uint64_t signature = 0;
  for (const BenchPosition& position : positions) {
    signature += TimeSearch(searcher, reversi::bench::RequestAtDepth(position, kSignatureDepth))
                     .result.nodes;
  }
  std::printf("signature: %llu nodes (depth %d, every position)\n",
              static_cast<unsigned long long>(signature), kSignatureDepth);
  return 0;
}
