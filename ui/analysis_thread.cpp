// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis_thread.h"

#include <utility>

namespace reversi::ui {

void AnalysisThread::Start(std::function<void(const std::atomic<bool>&)> job) {
  Stop();
  thread_.Run(std::move(job));
}

}  // namespace reversi::ui
