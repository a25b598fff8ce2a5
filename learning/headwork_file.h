// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files inside the learning directory. Anyone may put a symbolic link,
// a named pipe or a hard link to another file in place of a log or a learned file between
// two of the game's operations: a write never goes through a link, an open never waits
// for a pipe's reader, and only a regular file with one link is written.
#pragma once

#include <filesystem>
#include <string_view>

#include "learning/file_descriptor.h"

namespace reversi {

// Opens the path with the access flags (O_WRONLY, O_CREAT, O_APPEND, O_EXCL, ...), never
// following a link in its last component and never blocking, and keeps the descriptor
// only if it is a regular file with one link. Created files get the mode a plain create
// gives (0666 before the umask). An invalid descriptor on any failure.
FileDescriptor OpenHeadworkFile(const std::filesystem::path& path, int accessFlags);

// Opens the path for reading only if it is a regular file (a link to one is followed);
// never waits for a pipe's writer. An invalid descriptor on any failure.
FileDescriptor OpenRegularFileToRead(const std::filesystem::path& path);

// Writes all of the contents, retrying short and interrupted writes; false on any error.
bool WriteAll(int fd, std::string_view contents);

// Appends the contents to the file, creating it when it is missing; false when it is not
// a regular file of one link or any write or the close fails.
bool AppendToHeadworkFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace reversi
