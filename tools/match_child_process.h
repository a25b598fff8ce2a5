// SPDX-License-Identifier: GPL-3.0-or-later
// An engine program run as a child process that we talk to a line at a time: its standard
// input and output are one end of a socket pair, its standard error is ours.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace reversi::cli {

// Started without a shell: the command line is split at spaces and tabs into the program
// and its arguments, with no quoting, globbing or variables, and the program is looked up
// on PATH. Every failure throws MatchError. The child is always reaped, at the latest by
// the destructor, which asks it to stop and kills it if it does not.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& commandLine);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  const std::string& program() const { return argv_.front(); }

  // Writes the line and a line feed. A child that has gone away is an error, never a
  // SIGPIPE: writes use MSG_NOSIGNAL.
  void WriteLine(const std::string& line);
  // The next line without its line feed (and carriage return); waits at most
  // timeoutSeconds for it.
  std::string ReadLine(int timeoutSeconds);
  // Closes our end, gives the child graceSeconds to exit, then kills it; reaps it.
  void Stop(int graceSeconds);

 private:
  std::vector<std::string> argv_;
  pid_t pid_ = -1;
  int socket_ = -1;
  std::string pending_;
};

// The split rule of ChildProcess: words separated by spaces and tabs.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace reversi::cli
