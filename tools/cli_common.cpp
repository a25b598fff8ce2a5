// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/types.h"
#include "engine/pattern_weights_file.h"
#include "learning/learning_store.h"
#include "tools/cli_commands.h"

namespace reversi::cli {

// Only warns and leaves the choice of search to the caller; the message shows whatever text
// SharedPatternWeights left in error.
void WarnIfNoLearnedWeights() {
  std::string error;
  if (SharedPatternWeights(&error) == nullptr) {
    std::fprintf(stderr,
                 "reversi-cli: level 10: the learned evaluation's weights are unusable (%s); "
                 "Level 9's search plays instead\n",
                 error.c_str());
  }
}

// Returns 2, the exit code of a usage error, so a command can return this call's result directly.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "reversi-cli: %s\n", message.c_str());
  return 2;
}

int OptionError(std::string_view command, const std::string& message) {
  UsageError(message);
  // The precision taken from the size prints the string_view without needing a terminating null.
  std::fprintf(stderr, "Try 'reversi-cli %.*s --help' for its options.\n",
               static_cast<int>(command.size()), command.data());
  return 2;
}

std::string QuoteArgument(std::string_view argument) {
  // The cut happens before escaping, so the limit counts input bytes: 40 control bytes become 160
  // escape characters, then the quotes and "...".
  const bool cut = argument.size() > kQuotedArgumentLimit;
  if (cut) argument = argument.substr(0, kQuotedArgumentLimit);
  std::string quoted = "'";
  for (const char c : argument) {
    switch (c) {
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\'':
      case '\\':
        // Escaping the quote and the backslash keeps the closing quote the only unescaped quote.
        quoted += '\\';
        quoted += c;
        break;
      default:
        // Where char is signed, bytes 0x80 and above are negative and fall to the hex escape; the
        // cast prints byte 0xe9 as \xe9.
        if (c >= ' ' && c <= '~') {
          quoted += c;
        } else {
          // Five bytes hold the four characters of \xHH and the terminating null.
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
          quoted += escape;
        }
    }
  }
  quoted += '\'';
  if (cut) quoted += "...";
  return quoted;
}

void ReserveStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    // Skips open descriptors, and any whose check fails with an error other than EBADF.
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open gives the lowest free descriptor: this one, since those below it are open.
    const int reserved = ::open("/dev/null", O_RDONLY);
    // A descriptor that landed elsewhere is closed again.
    if (reserved >= 0 && reserved != fd) ::close(reserved);
  }
}

int FinishOutput(int exitCode) {
  // Cleared so that a failure which sets no errno is reported as "write error" rather than a stale
  // code.
  errno = 0;
  // The close too: it can be the first report of a failed write.
  const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (std::fclose(stdout) == 0 && flushed) return exitCode;
  const int error = errno;
  std::fprintf(stderr, "reversi-cli: cannot write the output: %s\n",
               error != 0 ? std::strerror(error) : "write error");
  return 1;
}

bool ParseInt(const std::string& text, int lowest, int highest, int& value) {
  int parsed = 0;
  const char* end = text.data() + text.size();
  // rest != end rejects trailing text such as "12x"; values that overflow int give an error.
  const auto [rest, error] = std::from_chars(text.data(), end, parsed);
  if (error != std::errc() || rest != end || text.empty()) return false;
  // The bounds are inclusive, and value is left untouched on every failure.
  if (parsed < lowest || parsed > highest) return false;
  value = parsed;
  return true;
}

std::optional<int> ParseColourName(const std::string& text) {
  if (text == "black") return kBlack;
  if (text == "white") return kWhite;
  return std::nullopt;
}

void ReportReadOnlyHeadwork(const LearningStore& store) {
  const std::string folder = QuoteArgument(store.directory().string());
  // When the folder is neither held by another game nor read-only, nothing is printed.
  if (store.heldByAnotherGame()) {
    std::fprintf(stderr,
                 "reversi-cli: another game holds %s: this game reads its learned moves but "
                 "logs and learns nothing\n",
                 folder.c_str());
  } else if (!store.readOnlyReason().empty()) {
    // The game still holds the folder: the results book, when it is on, still records.
    std::fprintf(
        stderr, "reversi-cli: cannot use %s: %s: this game logs and learns nothing%s\n",
        folder.c_str(), store.readOnlyReason().c_str(),
        store.holdsDirectory() ? " (the results book, when on, still records its games)" : "");
  }
}

}  // namespace reversi::cli
