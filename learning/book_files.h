// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's files on disk, looked at before SQLite opens any of them. SQLite opens
// the book and the journals beside it by name and with a blocking open: a named pipe there
// would hang the game, a link would carry its writes elsewhere, and a journal left by
// another file (a copy put back from a backup, another book) would be rolled back into
// this one. So every name is checked first without following links or blocking, and a
// rollback journal is applied only when it holds this book's own first page.
#pragma once

#include <filesystem>
#include <string>

namespace reversi {

std::filesystem::path JournalOf(const std::filesystem::path& book);
// The book never uses write-ahead logging; SQLite would still apply one found beside it,
// whoever wrote it.
std::filesystem::path WalOf(const std::filesystem::path& book);

enum class BookFileKind {
  kMissing,
  // A regular file with one link.
  kRegular,
  // A regular file that has another name too: a write would change that one as well.
  kHardLinked,
  // A link, a named pipe, a folder, a device...
  kNotRegular,
  // It exists but cannot be opened to be read (no permission, say).
  kUnreadable,
};

// What is at the path, found without following a link and without waiting on a pipe.
BookFileKind InspectBookFile(const std::filesystem::path& path);

// "a link", "a named pipe", "a folder", "a file with another name", ...
std::string DescribeBookFile(const std::filesystem::path& path);

enum class JournalVerdict {
  // No journal, or one that SQLite would replay nothing from.
  kHarmless,
  // A journal of this book: rolling it back restores the book as it was before its last
  // unfinished write.
  kOwn,
  // Written for another file or another state of this one: never to be applied.
  kForeign,
  // Not a regular file of one link.
  kNotRegular,
};

// Whether the rollback journal beside the book belongs to it. A journal is this book's when
// the first page it saved is the book's first page as it stands (the same page size and
// application id, the same schema), with the book's change counter either as saved (no
// page written yet: SQLite writes page 1 first) or one further (the write under way).
// An older copy of the book put back has a smaller counter; another file has another page.
JournalVerdict CheckJournal(const std::filesystem::path& book, long long applicationId);

// Renames the path to the first free "<path>.set-aside-N"; the new name, or an empty path
// when nothing could be moved. A link is moved itself, never what it points to.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace reversi
