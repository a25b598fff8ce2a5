// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a thread when the system may refuse one.
#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace reversi {

// A thread running `work`, or, when the system cannot start one, an empty thread (not
// joinable) and `work` not run: the caller then does without it, on its own thread. Every
// thread of the engine starts here, so that this choice is made in one place.
template <typename Work>
std::thread StartThreadOrNone(Work&& work) {
  try {
    return std::thread(std::forward<Work>(work));
  } catch (const std::system_error&) {
    return std::thread();
  }
}

}  // namespace reversi
