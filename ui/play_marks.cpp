// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play_marks.h"

namespace reversi::ui {
namespace {

void AppendPassed(std::string& text, const char* who, int times) {
  if (times == 0) return;
  text += text.empty() ? " (" : ", ";
  text += who;
  text += " passed";
  if (times > 1) {
    text += ' ';
    text += std::to_string(times);
    text += " times";
  }
}

}  // namespace

std::string PlayMarks::PassNotice() const {
  std::string text;
  AppendPassed(text, "You", humanPasses_);
  AppendPassed(text, "Com", computerPasses_);
  if (!text.empty()) text += ')';
  return text;
}

void PlayMarks::OnNewGame() {
  lastMove_.reset();
  hint_.reset();
  humanPasses_ = 0;
  computerPasses_ = 0;
}

void PlayMarks::OnMovePlayed(const MovePlayed& move) {
  lastMove_ = move.square;
  hint_.reset();
  // The notice lasts until the human moves again.
  if (move.origin == MoveOrigin::kHuman) {
    humanPasses_ = 0;
    computerPasses_ = 0;
  }
}

void PlayMarks::OnPass(int colour) {
  if (colour == game_.state().HumanColour()) {
    ++humanPasses_;
  } else {
    ++computerPasses_;
  }
}

void PlayMarks::OnTakeBack(int) {
  const auto& moves = game_.moves();
  lastMove_.reset();
  if (!moves.empty()) lastMove_ = moves.back().move.square;
  hint_.reset();
  humanPasses_ = 0;
  computerPasses_ = 0;
}

}  // namespace reversi::ui
