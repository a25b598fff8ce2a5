// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search_worker.h"

#include <utility>

namespace reversi {

bool SearchWorker::Start(const SearchRequest& request, ResultCallback onResult) {
  // The request is copied into the job: the owner may change its game meanwhile.
  return thread_.Run(
      [this, request, callback = std::move(onResult)](const std::atomic<bool>& stop) {
        const SearchResult result = searcher_.Search(request, stop);
        if (!stop.load()) callback(result);
      });
}

}  // namespace reversi
