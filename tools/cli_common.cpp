#include <charconv>
#include <cstdio>

#include "core/types.h"
#include "tools/cli_commands.h"

namespace reversi::cli {

int UsageError(const std::string& message) {
  std::fprintf(stderr, "reversi-cli: %s\n", message.c_str());
  return 2;
}

bool ParseInt(const std::string& text, int lowest, int highest, int& value) {
  int parsed = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, parsed);
  if (error != std::errc() || rest != end || text.empty()) return false;
  if (parsed < lowest || parsed > highest) return false;
  value = parsed;
  return true;
}

std::optional<int> ParseColourName(const std::string& text) {
  if (text == "black") return kBlack;
  if (text == "white") return kWhite;
  return std::nullopt;
}

std::optional<std::string> TakeOptionValue(const Arguments& args, std::size_t& i) {
  if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
  return args[++i];
}

}  // namespace reversi::cli
