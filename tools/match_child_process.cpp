// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match_child_process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/match_opponent.h"

extern char** environ;

namespace reversi::cli {
namespace {

constexpr std::size_t kLongestLine = 1 << 16;

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Waits up to the deadline for the child to exit; true once it has been reaped.
bool ReapBefore(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : commandLine) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

ChildProcess::ChildProcess(const std::string& commandLine) : argv_(SplitCommandLine(commandLine)) {
  if (argv_.empty()) throw MatchError("the engine's command line is empty");
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw MatchError(std::string("cannot make a channel to the engine: ") + ErrnoText(errno));
  }
  // The child's end becomes its standard input and output; dup2 clears close-on-exec.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (std::string& word : argv_)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  const int error = ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (error != 0) {
    ::close(ends[0]);
    pid_ = -1;
    throw MatchError("cannot start the engine '" + argv_[0] + "': " + ErrnoText(error));
  }
  socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
  Stop(0);
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = ::send(socket_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw MatchError(std::string("the engine stopped reading its input (") + ErrnoText(errno) +
                       ")");
    sent += static_cast<std::size_t>(n);
  }
}

std::string ChildProcess::ReadLine(int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (pending_.size() > kLongestLine) throw MatchError("the engine wrote a line too long");
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      throw MatchError(std::string("the engine gave no answer within ") +
                       std::to_string(timeoutSeconds) + " s");
    }
    pollfd ready{socket_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0)
      throw MatchError(std::string("cannot wait for the engine: ") + ErrnoText(errno));
    if (polled == 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(socket_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw MatchError(std::string("cannot read from the engine: ") + ErrnoText(errno));
    if (n == 0) throw MatchError("the engine closed its output (it has exited)");
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

void ChildProcess::Stop(int graceSeconds) {
  if (socket_ >= 0) {
    ::close(socket_);
    socket_ = -1;
  }
  if (pid_ < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(graceSeconds);
  if (!ReapBefore(pid_, deadline)) {
    ::kill(pid_, SIGKILL);
    ReapBefore(pid_, std::chrono::steady_clock::time_point::max());
  }
  pid_ = -1;
}

}  // namespace reversi::cli
