// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of a Qt test function, on a headwork folder of its own.
#pragma once

#include <memory>

#include "engine/searcher.h"
#include "tests/support/temp_dir.h"
#include "ui/main_frame.h"

namespace reversi::ui {

// One main window per test function, on a headwork folder of its own: a suite calls
// StartWindowTest from its init() and FinishWindowTest from its cleanup(), which destroys
// the window before its folder.
class WindowFixture {
 protected:
  void StartWindowTest() { dir_ = std::make_unique<reversi::testing::TempDir>(); }
  void FinishWindowTest() {
    frame_.reset();
    dir_.reset();
  }
  CMainFrame& MakeFrame(std::unique_ptr<Searcher> searcher) {
    frame_ = std::make_unique<CMainFrame>(dir_->path() / "headwork", std::move(searcher));
    return *frame_;
  }

  std::unique_ptr<reversi::testing::TempDir> dir_;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace reversi::ui
