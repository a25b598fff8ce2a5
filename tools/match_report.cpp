// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <unistd.h>

#include "core/board_text.h"

namespace reversi::cli {
namespace {

constexpr auto kPipeProgressInterval = std::chrono::seconds(10);

const char* ResultWord(GameResult result) {
  switch (result) {
    case GameResult::kWin:
      return "win";
    case GameResult::kLoss:
      return "loss";
    case GameResult::kDraw:
      break;
  }
  return "draw";
}

std::string MoveName(int square) {
  return square == kNoMove ? "pass" : SquareName(square);
}

std::string Clock(std::chrono::steady_clock::duration duration) {
  const long seconds =
      static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
  }
  return text;
}

// Appends a quoted string to a JSON list, after a comma unless it is the first.
void AppendString(std::string& json, bool first, const std::string& text) {
  if (!first) json += ',';
  json += '"';
  json += text;
  json += '"';
}

void AppendNumber(std::string& json, const char* key, int value) {
  json += ",\"";
  json += key;
  json += "\":";
  json += std::to_string(value);
}

}  // namespace

int GameRecord::DiscDifference() const {
  const int computer = computerColour == kBlack ? blackDiscs : whiteDiscs;
  const int opponent = computerColour == kBlack ? whiteDiscs : blackDiscs;
  return computer - opponent;
}

std::string GameJson(int number, const GameRecord& record) {
  std::string json = "{\"game\":";
  json += std::to_string(number);
  json += record.computerColour == kBlack ? ",\"computer\":\"black\"" : ",\"computer\":\"white\"";
  json += ",\"opening\":[";
  for (int ply = 0; ply < record.openingPlies; ++ply) {
    AppendString(json, ply == 0, MoveName(record.plies[ply].square));
  }
  json += "],\"moves\":[";
  std::string learned;
  std::string book;
  for (std::size_t ply = 0; ply < record.plies.size(); ++ply) {
    AppendString(json, ply == 0, MoveName(record.plies[ply].square));
    const MoveOrigin origin = record.plies[ply].origin;
    std::string* list = origin == MoveOrigin::kLearned       ? &learned
                        : origin == MoveOrigin::kResultsBook ? &book
                                                             : nullptr;
    if (list == nullptr) continue;
    if (!list->empty()) *list += ',';
    *list += std::to_string(ply);
  }
  json += "],\"learnedPlies\":[";
  json += learned;
  json += ']';
  if (record.resultsBookOn) json += ",\"bookPlies\":[" + book + ']';
  AppendNumber(json, "blackDiscs", record.blackDiscs);
  AppendNumber(json, "whiteDiscs", record.whiteDiscs);
  json += ",\"result\":\"";
  json += ResultWord(record.result);
  json += '"';
  AppendNumber(json, "discDifference", record.DiscDifference());
  AppendNumber(json, "computerMoves", record.computerMoves);
  AppendNumber(json, "learnedMoves", record.learnedMoves);
  if (record.resultsBookOn) AppendNumber(json, "bookMoves", record.bookMoves);
  AppendNumber(json, "learnedFiles", record.learnedFiles);
  if (record.resultsBookOn)
    json += record.bookRecorded ? ",\"bookRecorded\":true" : ",\"bookRecorded\":false";
  json += '}';
  return json;
}

void GameTally::Add(const GameRecord& record) {
  results_.Add(record.result);
  differences_.push_back(record.DiscDifference());
  computerMoves_ += record.computerMoves;
  learnedMoves_ += record.learnedMoves;
  bookMoves_ += record.bookMoves;
  learnedFiles_ = record.learnedFiles;
}

std::string TallyHeader() {
  char header[160];
  std::snprintf(header, sizeof header, "%-10s %5s %5s %5s  %15s  %8s  %7s", "games", "won", "drawn",
                "lost", "disc diff (se)", "learned", "files");
  return header;
}

double GameTally::BookShare() const {
  return computerMoves_ == 0
             ? 0.0
             : 100.0 * static_cast<double>(bookMoves_) / static_cast<double>(computerMoves_);
}

std::string GameTally::Row(const std::string& label) const {
  const double n = static_cast<double>(differences_.size());
  const double mean =
      n == 0 ? 0.0 : std::accumulate(differences_.begin(), differences_.end(), 0.0) / n;
  double squares = 0.0;
  for (const int difference : differences_)
    squares += (difference - mean) * (difference - mean);
  // The standard error of the mean, from the sample's standard deviation.
  const double error = n < 2 ? 0.0 : std::sqrt(squares / (n - 1) / n);
  const double share = computerMoves_ == 0 ? 0.0
                                           : 100.0 * static_cast<double>(learnedMoves_) /
                                                 static_cast<double>(computerMoves_);
  char row[160];
  std::snprintf(row, sizeof row, "%-10s %5d %5d %5d  %+7.2f (%5.2f)  %6.1f %%  %7d", label.c_str(),
                results_.won, results_.drawn, results_.lost, mean, error, share, learnedFiles_);
  return row;
}

MatchProgress::MatchProgress(int totalGames)
    : totalGames_(totalGames),
      terminal_(::isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()),
      lastLine_(start_) {}

void MatchProgress::GameDone(int gamesDone) {
  const auto now = std::chrono::steady_clock::now();
  if (!terminal_ && now - lastLine_ < kPipeProgressInterval && gamesDone != totalGames_) return;
  lastLine_ = now;
  const auto elapsed = now - start_;
  const auto left = elapsed / gamesDone * (totalGames_ - gamesDone);
  char line[128];
  const int length =
      std::snprintf(line, sizeof line, "match: %d/%d games, %s elapsed, about %s left", gamesDone,
                    totalGames_, Clock(elapsed).c_str(), Clock(left).c_str());
  if (terminal_) {
    // Spaces rub out the end of a longer line shown before.
    std::fprintf(stderr, "\r%s%*s", line, std::max(0, shownLength_ - length), "");
    shownLength_ = std::max(shownLength_, length);
  } else {
    std::fprintf(stderr, "%s\n", line);
  }
  std::fflush(stderr);
}

void MatchProgress::Clear() {
  if (!terminal_ || shownLength_ == 0) return;
  std::fprintf(stderr, "\r%*s\r", shownLength_, "");
  std::fflush(stderr);
  shownLength_ = 0;
}

}  // namespace reversi::cli
