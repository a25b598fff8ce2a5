// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_gtp_opponent.h"

#include <algorithm>
#include <cctype>

#include "core/board_text.h"
#include "tools/match_child_process.h"

namespace reversi::cli {
namespace {

// An engine told to quit has this long to exit before it is killed.
constexpr int kQuitGraceSeconds = 2;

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
  GtpOpponent(const std::string& commandLine, int timeoutSeconds)
      : engine_(commandLine), timeoutSeconds_(timeoutSeconds) {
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
    if (answer == "pass") return kPassSquare;
    if (const std::optional<int> square = ParseSquareName(answer)) return *square;
    throw MatchError("the engine answered genmove with '" + answer +
                     "', neither a square a1..h8 nor pass");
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
  static std::string Vertex(int square) {
    return square == kPassSquare ? "pass" : SquareName(square);
  }

  // Sends one command and returns the text of its success answer ("= text", then an
  // empty line); an error answer ("? text") throws.
  std::string Command(const std::string& command) {
    engine_.WriteLine(command);
    std::string line;
    do {
      line = engine_.ReadLine(timeoutSeconds_);
    } while (line.find_first_not_of(" \t") == std::string::npos);
    const char status = line.front();
    std::string text = line.substr(1);
    // Further lines of a long answer, up to the empty line that ends every answer.
    for (std::string more; !(more = engine_.ReadLine(timeoutSeconds_)).empty();) {
      text += "\n" + more;
    }
    // An optional command number follows the status character; we never send one.
    const std::size_t start = text.find_first_not_of("0123456789");
    text = start == std::string::npos ? "" : text.substr(start);
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    if (status == '?') {
      throw MatchError("the engine '" + engine_.program() + "' refused '" + command + "': " + text);
    }
    if (status != '=') {
      throw MatchError("the engine '" + engine_.program() + "' answered '" + command + "' with '" +
                       line + "', not a protocol answer");
    }
    return text;
  }

  ChildProcess engine_;
  int timeoutSeconds_;
  // The plies of the current game that the engine already knows.
  std::size_t told_ = 0;
};

}  // namespace

std::unique_ptr<MatchOpponent> MakeGtpOpponent(const std::string& commandLine, int timeoutSeconds) {
  return std::make_unique<GtpOpponent>(commandLine, timeoutSeconds);
}

}  // namespace reversi::cli
