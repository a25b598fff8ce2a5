// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the window that shows it. Tests and the developer tool fake it.
#pragma once

#include <string>

#include "engine/search_request.h"

namespace reversi {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Draws a full frame of the current state and shows it now, before returning.
  virtual void Repaint() = 0;
  // Shows a result text modally; returns when the user has closed it.
  virtual void ShowResult(const std::string& text) = 0;
  // The computer's turn has been started (the busy flag is already set): call
  // Game::RunComputerTurn soon. The window does it from its event loop; a synchronous host
  // may call it at once.
  virtual void ScheduleComputerTurn() = 0;
  // Searches the request's position and answers with Game::OnSearchResult(square), at
  // once or later from the event loop, on the thread that owns the game.
  virtual void RequestSearch(const SearchRequest& request) = 0;
};

}  // namespace reversi
