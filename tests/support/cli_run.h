// SPDX-License-Identifier: GPL-3.0-or-later
// Runs reversi-cli as a script would (tests that link it define REVERSI_CLI_PATH): in a
// directory of the test's, its output and its errors kept apart.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/learning_files.h"

namespace reversi::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// `arguments` are shell words, quoted by the caller. The output and the errors go through
// the files cli-out and cli-err of the directory.
inline CliRun RunCli(const std::filesystem::path& directory, const std::string& arguments) {
  const std::string command = "cd '" + directory.string() + "' && '" REVERSI_CLI_PATH "' " +
                              arguments + " > cli-out 2> cli-err";
  const int status = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadBytes(directory / "cli-out");
  run.err = ReadBytes(directory / "cli-err");
  return run;
}

}  // namespace reversi::testing
