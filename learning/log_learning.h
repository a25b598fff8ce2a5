// SPDX-License-Identifier: GPL-3.0-or-later
// Learning at the end of a game: the first records of the winner's log become
// learned-move files, one per position, each holding the move that the record pairs with
// it. A damaged record is passed over; it never costs the records after it, and it never
// replaces a move learned before.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reversi {

// Ends the text at its first line feed; text without one is left as it is.
void StripNewline(std::string& line);

// Reads one whole line however long, with its line feed when it has one; false at the end
// of the stream.
bool ReadLogLine(std::istream& log, std::string& line);

// The square that a move line names, when it is one or two digits without a leading zero
// followed by a line feed and the square is legal in the position of the record line (64
// square digits and the log's colour digit, its line feed already stripped) for the log's
// colour. Nothing for anything else.
std::optional<int> LearnableSquare(std::string_view recordLine, std::string_view moveLine,
                                   int logColour);

// A record that learning turns into a learned-move file: the key digits of its position
// and the move line as it was read (its line feed kept), which the file receives.
struct LearnableRecord {
  std::string keyDigits;
  std::string moveLine;
};

// The learnable records among the first moveCount records of a log of logColour (its
// contents in memory), in log order. Every record read counts, learnable or not.
std::vector<LearnableRecord> LearnableRecords(std::string_view log, int logColour, int moveCount);

// Reads the first moveCount records of the log of logColour and writes each learnable one
// to the learned-move file of its position in the directory, the move line as it was read.
// A missing log learns nothing; a short log learns what it holds.
void LearnFromLogFile(const std::filesystem::path& directory, int logColour, int moveCount);

}  // namespace reversi
