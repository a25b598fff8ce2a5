// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cli_options.h"

#include <algorithm>

#include "core/board_text.h"

namespace reversi::cli {
namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::string Range(int lowest, int highest) {
  return "a whole number " + std::to_string(lowest) + ".." + std::to_string(highest);
}

// "a, b or c"; "and" in place of "or" when asked for.
std::string Words(const std::vector<std::string_view>& words, std::string_view last = " or ") {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? last : ", ";
    text += words[i];
  }
  return text;
}

// What the option's value may be; empty for a switch or free text.
std::string Expected(const OptionValue& value) {
  return std::visit(Overloaded{
                        [](const Switch&) { return std::string(); },
                        [](const WholeNumber& v) { return Range(v.lowest, v.highest); },
                        [](const OptionalWholeNumber& v) { return Range(v.lowest, v.highest); },
                        [](const Text&) { return std::string(); },
                        [](const Choice& v) { return Words(v.words); },
                        [](const Parsed& v) { return std::string(v.expected); },
                    },
                    value);
}

// What the option is when not given; empty when there is nothing to say.
std::string Default(const OptionValue& value) {
  return std::visit(Overloaded{
                        [](const Switch&) { return std::string(); },
                        [](const WholeNumber& v) { return std::to_string(*v.value); },
                        [](const OptionalWholeNumber& v) { return std::string(v.unset); },
                        [](const Text& v) { return *v.value; },
                        [](const Choice& v) { return *v.value; },
                        [](const Parsed& v) { return std::string(v.unset); },
                    },
                    value);
}

// Stores a given value; false when the option does not take it.
bool Store(const OptionValue& option, const std::string& text) {
  return std::visit(
      Overloaded{
          [](const Switch&) { return false; },
          [&](const WholeNumber& v) { return ParseInt(text, v.lowest, v.highest, *v.value); },
          [&](const OptionalWholeNumber& v) {
            int number = 0;
            if (!ParseInt(text, v.lowest, v.highest, number)) return false;
            *v.value = number;
            return true;
          },
          [&](const Text& v) {
            *v.value = text;
            return true;
          },
          [&](const Choice& v) {
            if (std::find(v.words.begin(), v.words.end(), text) == v.words.end()) return false;
            *v.value = text;
            return true;
          },
          [&](const Parsed& v) { return v.read(text); },
      },
      option);
}

std::string Usage(const Option& option) {
  std::string usage(option.name);
  if (!option.valueName.empty()) {
    usage += ' ';
    usage += option.valueName;
  }
  if (option.required) return usage;
  std::string optional = "[";
  optional += usage;
  optional += ']';
  return optional;
}

// The help stays within a terminal's 80 columns; an option's help starts in one column.
constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kHelpIndent = 6;
constexpr std::size_t kHelpColumn = 30;

// "--level N   the computer's level (a whole number 1..9; default 5)", the values word by
// word on further lines under the help where they would pass the width.
std::string OptionLine(const Option& option) {
  std::string line(kHelpIndent, ' ');
  line += option.name;
  if (!option.valueName.empty()) {
    line += ' ';
    line += option.valueName;
  }
  line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
  line += option.help;
  const std::string expected = Expected(option.value);
  const std::string fallback = Default(option.value);
  if (expected.empty() && fallback.empty()) return line;
  std::string values = "(";
  values += expected;
  if (!fallback.empty()) {
    values += expected.empty() ? "default " : "; default ";
    values += fallback;
  }
  values += ')';
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < values.size();) {
    const std::size_t end = std::min(values.find(' ', at), values.size());
    if (line.size() - lineStart + 1 + (end - at) > kHelpWidth) {
      line += '\n';
      lineStart = line.size();
      line += std::string(kHelpColumn - 1, ' ');
    }
    line += ' ';
    line.append(values, at, end - at);
    at = end + 1;
  }
  return line;
}

}  // namespace

Parsed BoardOption(std::optional<Board>& board) {
  return Parsed{[&board](const std::string& text) {
                  board = ParsePositionText(text);
                  return board.has_value();
                },
                "64 squares of X, O or - (a1, b1, ... h8), a space, X or O to move", ""};
}

std::optional<std::string> ParseOptions(std::string_view command, const Arguments& args,
                                        const OptionTable& table,
                                        const PositionalReader& positional) {
  std::vector<bool> given(table.size(), false);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      if (!positional) return "unexpected argument " + QuoteArgument(arg);
      if (std::optional<std::string> error = positional(arg)) return error;
      continue;
    }
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const Option& option) { return option.name == arg; });
    if (row == table.end()) return "unknown option " + QuoteArgument(arg);
    given[static_cast<std::size_t>(row - table.begin())] = true;
    if (const Switch* flag = std::get_if<Switch>(&row->value)) {
      *flag->on = true;
      continue;
    }
    const std::string expected = Expected(row->value);
    const std::string name(row->name);
    if (i + 1 == args.size() || args[i + 1].empty()) {
      return name + " needs a value" + (expected.empty() ? "" : ": " + expected);
    }
    const std::string& value = args[++i];
    if (!Store(row->value, value)) {
      return name + " takes " + expected + ", not " + QuoteArgument(value);
    }
  }
  std::vector<std::string_view> missing;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].required && !given[i]) missing.push_back(table[i].name);
  }
  if (!missing.empty()) {
    std::string error(command);
    error += " needs ";
    error += Words(missing, " and ");
    return error;
  }
  return std::nullopt;
}

std::string CommandHelp(std::string_view command, const OptionTable& table,
                        std::string_view trailer, std::string_view notes) {
  std::string help(command);
  std::size_t lineStart = 0;
  // The first line follows "  reversi-cli ".
  std::size_t limit = kHelpWidth - 14;
  auto append = [&](const std::string& word) {
    if (help.size() - lineStart + 1 + word.size() > limit) {
      help += '\n';
      lineStart = help.size();
      limit = kHelpWidth;
      help += std::string(kHelpIndent - 1, ' ');
    }
    help += ' ';
    help += word;
  };
  for (const Option& option : table)
    append(Usage(option));
  if (!trailer.empty()) append(std::string(trailer));
  for (const Option& option : table) {
    help += '\n';
    help += OptionLine(option);
  }
  if (!notes.empty()) {
    help += '\n';
    help += notes;
  }
  return help;
}

}  // namespace reversi::cli
