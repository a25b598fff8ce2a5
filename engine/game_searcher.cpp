// Which search the game plays with.
#include "engine/reference_search.h"
#include "engine/searcher.h"

namespace reversi {

std::unique_ptr<Searcher> MakeGameSearcher() {
  return std::make_unique<ReferenceSearch>();
}

}  // namespace reversi
