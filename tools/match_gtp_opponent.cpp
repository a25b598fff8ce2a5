// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_gtp_opponent.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include "core/board_text.h"
#include "tools/cli_commands.h"
#include "tools/match_child_process.h"

namespace reversi::cli {
namespace {

// An engine told to quit has this long to exit before it is killed.
constexpr int kQuitGraceSeconds = 2;
// The most an answer may hold, the lines before it (blank ones too) counted: an answer to
// any command sent here is a few bytes.
constexpr std::size_t kLongestAnswer = 1 << 16;

const char* ColourWord(int colour) {
  return colour == kWhite ? "white" : "black";
}

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

class GtpOpponent : public MatchOpponent {
 public:
  GtpOpponent(const std::string& commandLine, int timeoutSeconds, std::atomic<int>& engineGroup)
      : engine_(commandLine, &engineGroup), timeoutSeconds_(timeoutSeconds) {
    Command("boardsize 8");
  }

  void StartGame() override {
    Command("clear_board");
    told_ = 0;
  }

  int ChooseMove(const Board& board, int, const std::vector<Ply>& plies) override {
    for (; told_ < plies.size(); ++told_) {
      const Ply& ply = plies[told_];
      Command(std::string("play ") + ColourWord(ply.colour) + " " + Vertex(ply.square));
    }
    const std::string answer =
        Lowercase(Command(std::string("genmove ") + ColourWord(board.MoverColour())));
    // The engine has played its move on its own board: it is not told again.
    ++told_;
    if (answer == "pass") return kNoMove;
    if (const std::optional<int> square = ParseSquareName(answer)) return *square;
    throw MatchError("the engine answered genmove with " + QuoteArgument(answer) +
                     ", neither a square a1..h8 nor pass");
  }

  void Finish() override {
    try {
      Command("quit");
    } catch (const MatchError&) {
      // An engine that leaves without answering quit has still left.
    }
    engine_.Stop(kQuitGraceSeconds);
  }

 private:
  static std::string Vertex(int square) { return square == kNoMove ? "pass" : SquareName(square); }

  // Sends one command and returns the text of its success answer ("= text", then an
  // empty line); an error answer ("? text") throws. The whole answer must come within the
  // timeout and kLongestAnswer bytes.
  std::string Command(const std::string& command) {
    engine_.WriteLine(command);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds_);
    std::size_t received = 0;
    bool started = false;
    auto next = [&]() {
      const std::optional<std::string> line = engine_.ReadLine(deadline);
      if (!line) {
        throw Failure(command, (started ? "did not finish its answer" : "gave no answer") +
                                   std::string(" within ") + std::to_string(timeoutSeconds_) +
                                   " s");
      }
      received += line->size() + 1;
      if (received > kLongestAnswer) {
        throw Failure(command, "sent more than " + std::to_string(kLongestAnswer) +
                                   " bytes without ending its answer");
      }
      return *line;
    };
    std::string line;
    do {
      line = next();
    } while (line.find_first_not_of(" \t") == std::string::npos);
    started = true;
    const char status = line.front();
    std::string text = line.substr(1);
    // Further lines of a long answer, up to the empty line that ends every answer.
    for (std::string more; !(more = next()).empty();) {
      text += "\n" + more;
    }
    // An optional command number follows the status character; we never send one.
    const std::size_t start = text.find_first_not_of("0123456789");
    text = start == std::string::npos ? "" : text.substr(start);
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    if (status == '?') throw Failure(command, "refused it: " + QuoteArgument(text));
    if (status != '=') {
      throw Failure(command, "answered " + QuoteArgument(line) + ", not a protocol answer");
    }
    return text;
  }

  // "the engine 'PROGRAM', asked 'COMMAND', WHAT".
  MatchError Failure(const std::string& command, const std::string& what) const {
    return MatchError("the engine " + QuoteArgument(engine_.program()) + ", asked " +
                      QuoteArgument(command) + ", " + what);
  }

  ChildProcess engine_;
  int timeoutSeconds_;
  // The plies of the current game that the engine already knows.
  std::size_t told_ = 0;
};

}  // namespace

std::unique_ptr<MatchOpponent> MakeGtpOpponent(const std::string& commandLine, int timeoutSeconds,
                                               std::atomic<int>& engineGroup) {
  return std::make_unique<GtpOpponent>(commandLine, timeoutSeconds, engineGroup);
}

}  // namespace reversi::cli
