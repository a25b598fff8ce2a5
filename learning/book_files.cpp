// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/book_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "learning/file_descriptor.h"

namespace reversi {
namespace {

// The layout SQLite gives a rollback journal: a header (magic, record count, checksum
// seed, the database's size in pages before the write, sector size, page size) padded to
// the sector size, then records of a page number, the page as it was and a checksum.
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kJournalHeaderBytes = 28;
constexpr std::uint32_t kCountFromFileSize = 0xffffffff;
// The first page's header fields that a write changes: the change counter, the size in
// pages, the free-list, the "valid for" counter and the library's version number.
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kChangingFieldsEnd = 40;
constexpr std::size_t kValidForAt = 92;
constexpr std::size_t kHeaderEnd = 100;
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kApplicationIdAt = 68;
// Bounds the read: a journal of a book's write is a few hundred pages at most.
constexpr std::uint64_t kMostJournalBytes = 256ull << 20;

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool IsPowerOfTwoIn(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
  return value >= low && value <= high && (value & (value - 1)) == 0;
}

// The whole of a regular file of one link, read without following a link or blocking;
// nothing when it is anything else or too large.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, std::uint64_t most) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_nlink != 1 || static_cast<std::uint64_t>(status.st_size) > most)
    return std::nullopt;
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

struct SavedPage {
  std::uint32_t number = 0;
  std::string_view bytes;
};

struct ParsedJournal {
  std::uint32_t pageSize = 0;
  // The database's size in pages before the write: SQLite truncates the file to it.
  std::uint32_t originalPages = 0;
  // The pages SQLite would write back, each the first time it is saved, in order.
  std::vector<SavedPage> pages;
};

// Reads the journal as SQLite's rollback of a hot journal does: segment after segment,
// stopping at the first header or record that does not check. Nothing when its first
// header is not a journal header.
std::optional<ParsedJournal> ParseJournal(std::string_view journal) {
  ParsedJournal parsed;
  std::vector<bool> seen;
  std::size_t offset = 0;
  bool first = true;
  while (offset + kJournalHeaderBytes <= journal.size()) {
    const auto* header = reinterpret_cast<const unsigned char*>(journal.data() + offset);
    if (std::memcmp(header, kJournalMagic, sizeof kJournalMagic) != 0) break;
    std::uint32_t records = BigEndian32(header + 8);
    const std::uint32_t seed = BigEndian32(header + 12);
    const std::uint32_t pages = BigEndian32(header + 16);
    const std::uint32_t sectorSize = BigEndian32(header + 20);
    const std::uint32_t pageSize = BigEndian32(header + 24);
    if (!IsPowerOfTwoIn(sectorSize, 32, 65536) || !IsPowerOfTwoIn(pageSize, 512, 65536)) break;
    if (first) {
      parsed.pageSize = pageSize;
      parsed.originalPages = pages;
    } else if (pageSize != parsed.pageSize) {
      break;
    }
    first = false;
    const std::size_t recordBytes = pageSize + 8;
    offset += sectorSize;
    if (records == kCountFromFileSize)
      records = static_cast<std::uint32_t>(
          offset < journal.size() ? (journal.size() - offset) / recordBytes : 0);
    bool checked = true;
    for (std::uint32_t r = 0; r < records && checked; ++r) {
      if (offset + recordBytes > journal.size()) return parsed;
      const auto* record = reinterpret_cast<const unsigned char*>(journal.data() + offset);
      const std::uint32_t number = BigEndian32(record);
      std::uint32_t sum = seed;
      for (std::int64_t i = static_cast<std::int64_t>(pageSize) - 200; i > 0; i -= 200)
        sum += record[4 + i];
      checked = sum == BigEndian32(record + 4 + pageSize);
      if (!checked) return parsed;
      if (number != 0 && number <= parsed.originalPages) {
        if (seen.size() <= number) seen.resize(number + 1, false);
        if (!seen[number]) parsed.pages.push_back({number, journal.substr(offset + 4, pageSize)});
        seen[number] = true;
      }
      offset += recordBytes;
    }
    // The next header starts at the next sector boundary.
    offset = (offset + sectorSize - 1) / sectorSize * sectorSize;
  }
  if (first) return std::nullopt;
  return parsed;
}

std::uint32_t PageSizeOf(std::string_view database) {
  const auto* header = reinterpret_cast<const unsigned char*>(database.data());
  const std::uint32_t size = (std::uint32_t{header[kPageSizeAt]} << 8) | header[kPageSizeAt + 1];
  return size == 1 ? 65536 : size;
}

bool SameOutsideChangingFields(std::string_view saved, std::string_view current) {
  return saved.substr(0, kChangeCounterAt) == current.substr(0, kChangeCounterAt) &&
         saved.substr(kChangingFieldsEnd, kValidForAt - kChangingFieldsEnd) ==
             current.substr(kChangingFieldsEnd, kValidForAt - kChangingFieldsEnd) &&
         saved.substr(kHeaderEnd) == current.substr(kHeaderEnd);
}

}  // namespace

std::filesystem::path JournalOf(const std::filesystem::path& book) {
  return std::filesystem::path(book.string() + "-journal");
}

std::filesystem::path WalOf(const std::filesystem::path& book) {
  return std::filesystem::path(book.string() + "-wal");
}

BookFileKind InspectBookFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0)
    return errno == ENOENT ? BookFileKind::kMissing : BookFileKind::kUnreadable;
  if (!S_ISREG(status.st_mode)) return BookFileKind::kNotRegular;
  // Opened too, never blocking: the name may have changed since lstat.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) {
    if (errno == ELOOP || errno == ENXIO) return BookFileKind::kNotRegular;
    return errno == ENOENT ? BookFileKind::kMissing : BookFileKind::kUnreadable;
  }
  if (::fstat(file.get(), &status) != 0) return BookFileKind::kUnreadable;
  if (!S_ISREG(status.st_mode)) return BookFileKind::kNotRegular;
  return status.st_nlink == 1 ? BookFileKind::kRegular : BookFileKind::kHardLinked;
}

std::string DescribeBookFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "missing";
  if (S_ISLNK(status.st_mode)) return "a symbolic link";
  if (S_ISFIFO(status.st_mode)) return "a named pipe";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  if (status.st_nlink != 1) return "a file with another name (a hard link)";
  return "a file that cannot be read";
}

namespace {

// A page of the book as it stands; empty past its end.
std::string PageNow(int database, std::uint32_t number, std::uint32_t size) {
  std::string page(size, '\0');
  const off_t at = static_cast<off_t>(number - 1) * size;
  if (::pread(database, page.data(), size, at) != static_cast<ssize_t>(size)) return std::string();
  return page;
}

// Whether the journal is the book's own, judged by the book's pages as they stand.
JournalVerdict CompareWithBook(int database, std::uint64_t databaseSize,
                               const ParsedJournal& parsed, long long applicationId) {
  const std::string header = PageNow(database, 1, kHeaderEnd);
  if (header.empty()) return JournalVerdict::kForeign;
  const std::uint32_t pageSize = PageSizeOf(header);
  if (pageSize != parsed.pageSize || databaseSize % pageSize != 0) return JournalVerdict::kForeign;
  const std::string first = PageNow(database, 1, pageSize);
  if (first.empty()) return JournalVerdict::kForeign;
  const std::string_view current(first);

  for (const SavedPage& saved : parsed.pages) {
    if (saved.number != 1) continue;
    const auto* savedBytes = reinterpret_cast<const unsigned char*>(saved.bytes.data());
    const auto* nowBytes = reinterpret_cast<const unsigned char*>(current.data());
    if (static_cast<long long>(BigEndian32(savedBytes + kApplicationIdAt)) != applicationId ||
        !SameOutsideChangingFields(saved.bytes, current))
      return JournalVerdict::kForeign;
    const std::uint32_t savedCounter = BigEndian32(savedBytes + kChangeCounterAt);
    const std::uint32_t counterNow = BigEndian32(nowBytes + kChangeCounterAt);
    if (counterNow == savedCounter) {
      // Nothing written yet: the first page is the first one SQLite writes back.
      return saved.bytes == current ? JournalVerdict::kOwn : JournalVerdict::kForeign;
    }
    return counterNow == savedCounter + 1 ? JournalVerdict::kOwn : JournalVerdict::kForeign;
  }
  // No first page saved: the write never reached its commit, so the book is as it was
  // before it. Rolling back then changes nothing, or the journal is not the book's.
  if (static_cast<std::uint64_t>(parsed.originalPages) * pageSize != databaseSize)
    return JournalVerdict::kForeign;
  for (const SavedPage& saved : parsed.pages)
    if (saved.bytes != PageNow(database, saved.number, pageSize)) return JournalVerdict::kForeign;
  return JournalVerdict::kOwn;
}

}  // namespace

JournalVerdict CheckJournal(const std::filesystem::path& book, long long applicationId) {
  const std::filesystem::path journal = JournalOf(book);
  switch (InspectBookFile(journal)) {
    case BookFileKind::kMissing:
      return JournalVerdict::kHarmless;
    case BookFileKind::kRegular:
      break;
    default:
      return JournalVerdict::kNotRegular;
  }
  const std::optional<std::string> journalBytes = ReadOwnFile(journal, kMostJournalBytes);
  if (!journalBytes) return JournalVerdict::kForeign;
  // SQLite deletes an empty journal, or one whose first byte is zero, without reading it.
  if (journalBytes->empty() || (*journalBytes)[0] == '\0') return JournalVerdict::kHarmless;
  const std::optional<ParsedJournal> parsed = ParseJournal(*journalBytes);
  if (!parsed) return JournalVerdict::kForeign;

  FileDescriptor database(::open(book.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!database.valid() || ::fstat(database.get(), &status) != 0 || !S_ISREG(status.st_mode))
    return JournalVerdict::kForeign;
  return CompareWithBook(database.get(), static_cast<std::uint64_t>(status.st_size), *parsed,
                         applicationId);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path aside(path.string() + ".set-aside-" + std::to_string(n));
    // Never over an earlier one: renameat2 refuses to replace.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno == EEXIST) continue;
    // A file system without renameat2: look first, then rename.
    struct stat status {};
    if (errno != EINVAL || ::lstat(aside.c_str(), &status) == 0) return {};
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : std::filesystem::path();
  }
  return {};
}

}  // namespace reversi
