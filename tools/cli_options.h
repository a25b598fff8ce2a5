// SPDX-License-Identifier: GPL-3.0-or-later
// The options of reversi-cli's commands, read from one table per command: each row names
// an option, the value it takes and where the value goes, so that every command rejects,
// quotes and explains a bad option the same way, and --help lists the same rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/board.h"
#include "tools/cli_commands.h"

namespace reversi::cli {

// An option without a value: giving it sets the flag.
struct Switch {
  bool* on;
};

// A whole number within [lowest, highest]; its default is the value before parsing.
struct WholeNumber {
  int* value;
  int lowest;
  int highest;
};

// The same, left empty when not given; `unset` says what that means.
struct OptionalWholeNumber {
  std::optional<int>* value;
  int lowest;
  int highest;
  std::string_view unset;
};

// A value that is not empty; its default is the value before parsing.
struct Text {
  std::string* value;
};

// One of a few words; its default is the value before parsing.
struct Choice {
  std::string* value;
  std::vector<std::string_view> words;
};

// A value read by `read`, which returns false for a bad one; `expected` says what it
// takes, `unset` what not giving it means (empty: nothing to say).
struct Parsed {
  std::function<bool(const std::string&)> read;
  std::string_view expected;
  std::string_view unset;
};

using OptionValue = std::variant<Switch, WholeNumber, OptionalWholeNumber, Text, Choice, Parsed>;

struct Option {
  std::string_view name;  // "--level"
  // The value's name in the help ("N"); empty for a switch.
  std::string_view valueName;
  std::string_view help;
  OptionValue value;
  bool required = false;
};

using OptionTable = std::vector<Option>;

// What a command does with an argument that is not an option; returns an error message
// for a bad one. A command without one rejects every such argument.
using PositionalReader = std::function<std::optional<std::string>(const std::string&)>;

// --board POSITION: 64 squares of X, O or - and the side to move.
Parsed BoardOption(std::optional<Board>& board);

// Reads `args` by `table`: each option's value goes where its row says. Returns an error
// message (the arguments quoted) for an unknown option, a missing or bad value, a missing
// required option or an argument the command does not take.
std::optional<std::string> ParseOptions(std::string_view command, const Arguments& args,
                                        const OptionTable& table,
                                        const PositionalReader& positional = {});

// The command's usage: "NAME [--opt V] ... TRAILER", wrapped, then one line per option
// with what its value takes and its default, then `notes`.
std::string CommandHelp(std::string_view command, const OptionTable& table,
                        std::string_view trailer = {}, std::string_view notes = {});

}  // namespace reversi::cli
