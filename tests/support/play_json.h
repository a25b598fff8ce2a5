// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the fields that tests need from the one JSON line of `reversi-cli play`. The line
// is flat and written by the program itself, so plain string search is enough here.
#pragma once

#include <cstdlib>
#include <string>

namespace reversi::testing {

// The whole number after "key":, or -1 when the key is missing.
inline int IntField(const std::string& json, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + key.size() + 3);
}

// The text between the first `open` and the next `close` after it, or "" without `open`.
inline std::string Between(const std::string& json, const std::string& open, char close) {
  const std::size_t at = json.find(open);
  if (at == std::string::npos) return "";
  const std::size_t start = at + open.size();
  return json.substr(start, json.find(close, start) - start);
}

}  // namespace reversi::testing
