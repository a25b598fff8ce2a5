// SPDX-License-Identifier: GPL-3.0-or-later
// Which search the game plays with: the fast one, which chooses the reference's squares.
#include "engine/fast_search.h"
#include "engine/searcher.h"

namespace reversi {

std::unique_ptr<Searcher> MakeGameSearcher() {
  return std::make_unique<FastSearch>();
}

}  // namespace reversi
