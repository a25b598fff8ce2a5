// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a learned-move file: one line holding the square number of the move to play.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"

namespace reversi {

// A learned move's first line is read only this far (a square number needs two digits).
inline constexpr std::size_t kLearnedMoveReadLimit = 4;

// The leading decimal integer of the text, the way atoi reads it (white space, an optional
// sign, digits up to the first other character); nothing when there is no digit to read.
std::optional<int> ParseLeadingInteger(std::string_view text);

// The part of a learned-move file's contents that counts: at most kLearnedMoveReadLimit
// characters of its first line, the line break kept.
std::string_view LearnedMoveHead(std::string_view contents);

// The learned move that contents (or their head) give in the position with colourToMove to
// move: the leading number of the head, if that is a square legal there.
std::optional<int> LearnedMoveOfContents(std::string_view contents, const Board& board,
                                         int colourToMove);

// At most kLearnedMoveReadLimit characters of the file's first line, its line break kept.
// Only a regular file is read: a missing file, a directory, a pipe or a device gives
// nothing, and opening never waits for a writer.
std::optional<std::string> ReadLearnedMoveHead(const std::filesystem::path& path);

}  // namespace reversi
