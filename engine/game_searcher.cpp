// SPDX-License-Identifier: GPL-3.0-or-later
// Which search the game plays with: the fast one, which chooses the reference's squares,
// and for the top level the learned evaluation's search.
#include <memory>

#include "engine/fast_search.h"
#include "engine/pattern_search.h"
#include "engine/pattern_weights_file.h"
#include "engine/searcher.h"

namespace reversi {
namespace {

// Sends each request to its search: the learned one is made at its first request (its
// tables are large) and only when its weights could be read; otherwise the request's
// designed fields describe the search that takes its place.
class GameSearcher : public Searcher {
 public:
  using Searcher::Search;
  SearchResult Search(const SearchRequest& request, const std::atomic<bool>& stop) override {
    if (request.learnedEvaluation) {
      if (!learned_) {
        if (const PatternWeights* weights = SharedPatternWeights()) {
          learned_ = std::make_unique<PatternSearch>(*weights);
        }
      }
      if (learned_) return learned_->Search(request, stop);
    }
    return fast_.Search(request, stop);
  }

 private:
  FastSearch fast_;
  std::unique_ptr<PatternSearch> learned_;
};

}  // namespace

std::unique_ptr<Searcher> MakeGameSearcher() {
  return std::make_unique<GameSearcher>();
}

}  // namespace reversi
