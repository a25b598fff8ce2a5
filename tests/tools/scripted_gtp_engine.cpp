// SPDX-License-Identifier: GPL-3.0-or-later
// A small engine that speaks the text protocol for board games, for the match tests: it
// keeps the board with the library's rules, plays the first legal square in square order,
// and can be told to fail in the ways a real engine might.
//
// scripted_gtp_engine [--log FILE] [--pid FILE] [--helper-pid FILE] [--fail-at-genmove N MODE]
//   --log FILE       appends every command it reads to FILE, one per line
//   --pid FILE       writes its process id to FILE
//   --helper-pid FILE
//                    first forks a helper that holds the engine's input and output and
//                    sleeps until killed; writes its process id to FILE
//   --fail-at-genmove N MODE
//                    at its Nth genmove of the run (1 for the first): MODE "silent" answers
//                    nothing and waits forever, "exit" exits, "illegal" answers a square
//                    that is already taken, "garbage" answers "= banana", "endless" answers
//                    "= d3" and then lines forever without the empty line that ends an
//                    answer, "blank" sends empty lines forever, "trickle" answers "= d3" and
//                    then a line a second forever, "escape" answers with terminal escape
//                    sequences and a NUL byte
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/board.h"
#include "core/board_text.h"
#include "tests/support/scripted_moves.h"

namespace {

using reversi::Board;

void Answer(const std::string& text) {
  std::cout << "= " << text << "\n\n" << std::flush;
}

// Sends `line` and a line feed every `pause` seconds (0: at once), until killed.
[[noreturn]] void RepeatForever(const std::string& line, unsigned pause) {
  for (;;) {
    std::cout << line << "\n" << std::flush;
    if (!std::cout) std::_Exit(4);
    if (pause > 0) ::sleep(pause);
  }
}

// What the engine does at the genmove told to fail, `mode` as --fail-at-genmove names it.
// Returns the exit code for "exit", nothing when it answered.
std::optional<int> Fail(const std::string& mode) {
  if (mode == "silent") {
    for (;;)
      ::pause();
  }
  if (mode == "exit") return 3;
  if (mode == "illegal") {
    Answer("d4");
  } else if (mode == "endless") {
    std::cout << "= d3\n";
    RepeatForever("and more", 0);
  } else if (mode == "blank") {
    RepeatForever("", 0);
  } else if (mode == "trickle") {
    std::cout << "= d3\n";
    RepeatForever("and more", 1);
  } else if (mode == "escape") {
    Answer(std::string("\033]0;title\007\033[2J\0d3", 17));
  } else {
    Answer("banana");
  }
  return std::nullopt;
}

void Refuse(const std::string& text) {
  std::cout << "? " << text << "\n\n" << std::flush;
}

struct EngineOptions {
  std::string logPath;
  long failAt = 0;
  std::string failMode;
};

// Reads the arguments, starting the helpers and writing the files they ask for at once;
// an exit code when the engine must stop there.
std::optional<int> ReadArguments(int argc, char** argv, EngineOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--log" && i + 1 < argc) {
      options.logPath = argv[++i];
    } else if (arg == "--pid" && i + 1 < argc) {
      std::ofstream(argv[++i]) << ::getpid() << "\n";
    } else if (arg == "--helper-pid" && i + 1 < argc) {
      const pid_t helper = ::fork();
      if (helper == 0) {
        for (;;)
          ::pause();
      }
      std::ofstream(argv[++i]) << helper << "\n";
    } else if (arg == "--setsid-helper-pid" && i + 1 < argc) {
      // A helper that leaves the engine's session and process group, keeping the standard
      // error it shares with the match open.
      const pid_t helper = ::fork();
      if (helper == 0) {
        ::setsid();
        for (;;)
          ::pause();
      }
      std::ofstream(argv[++i]) << helper << "\n";
    } else if (arg == "--exit-now" && i + 1 < argc) {
      return std::stoi(argv[++i]);
    } else if (arg == "--fail-at-genmove" && i + 2 < argc) {
      options.failAt = std::stol(argv[++i]);
      options.failMode = argv[++i];
    } else {
      std::cerr << "scripted_gtp_engine: bad argument " << arg << "\n";
      return 2;
    }
  }
  return std::nullopt;
}

// Answers the match's commands until it quits or closes the engine's input.
int Serve(const EngineOptions& options) {
  Board board;
  board.SetStartPosition();
  long genmoves = 0;
  for (std::string line; std::getline(std::cin, line);) {
    if (!options.logPath.empty()) std::ofstream(options.logPath, std::ios::app) << line << "\n";
    std::istringstream words(line);
    std::string command, colour, vertex;
    words >> command >> colour >> vertex;
    const int mover = colour == "white" ? reversi::kWhite : reversi::kBlack;
    if (command == "boardsize") {
      colour == "8" ? Answer("") : Refuse("unacceptable size");
    } else if (command == "clear_board") {
      board.SetStartPosition();
      Answer("");
    } else if (command == "play") {
      board.whiteToMove = mover == reversi::kWhite ? 1 : 0;
      const std::optional<int> square = reversi::ParseSquareName(vertex);
      if (vertex == "pass") {
        board.ToggleSideToMove();
      } else if (square && board.IsLegalSquare(*square)) {
        board.Play(*square);
      } else {
        Refuse("illegal move");
        continue;
      }
      Answer("");
    } else if (command == "genmove") {
      board.whiteToMove = mover == reversi::kWhite ? 1 : 0;
      if (++genmoves == options.failAt) {
        if (const std::optional<int> exitCode = Fail(options.failMode)) return *exitCode;
        continue;
      }
      const int chosen = reversi::testing::FirstLegalSquare(board);
      if (chosen == reversi::kNoMove) {
        board.ToggleSideToMove();
        Answer("pass");
        continue;
      }
      board.Play(chosen);
      // Upper case, as some engines answer.
      std::string name = reversi::SquareName(chosen);
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      Answer(name);
    } else if (command == "quit") {
      Answer("");
      return 0;
    } else {
      Refuse("unknown command");
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  EngineOptions options;
  if (const std::optional<int> exitCode = ReadArguments(argc, argv, options)) return *exitCode;
  return Serve(options);
}
