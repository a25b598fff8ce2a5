// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/file_replace.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/file_size_limit.h"
#include "tests/support/learning_files.h"
#include "tests/support/temp_dir.h"

namespace reversi {
namespace {

using reversi::testing::ReadBytes;
using reversi::testing::ScopedFileSizeLimit;
using reversi::testing::TempDir;
using reversi::testing::WriteBytes;

// Counts the entries directly in the directory, without descending, so a count of one after a
// replace shows that no temporary file was left beside the target.
std::size_t EntriesIn(const std::filesystem::path& directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory))
    ++count;
  return count;
}

// Sets the process's umask for one test and puts the old one back.
class ScopedUmask {
 public:
  // umask returns the previous mask, so the constructor captures the value the destructor
  // restores; copying is deleted so that restore happens exactly once.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

TEST(FileReplaceTest, CreatesAndReplacesWithAPlainCreatesPermissions) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "KEY";
  // A file created with mode 0666 under umask 022 gets 0644, and that is the mode the replaced
  // file is required to have.
  const ScopedUmask umask(022);
  ASSERT_TRUE(ReplaceFileContents(path, "26\n"));
  EXPECT_EQ(ReadBytes(path), "26\n");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);

  ASSERT_TRUE(ReplaceFileContents(path, "7\n"));
  EXPECT_EQ(ReadBytes(path), "7\n");
  // Replacing an existing file leaves exactly one entry in the folder: the new contents took the
  // old name, and no temporary file stayed behind.
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(FileReplaceTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "KEY";
  WriteBytes(path, "19\n");
  {
    // The one-byte size limit keeps the three bytes of "26\n" from being written, so the replace
    // must fail before the old file is touched.
    const ScopedFileSizeLimit limit(1);
    EXPECT_FALSE(ReplaceFileContents(path, "26\n"));
  }
  EXPECT_EQ(ReadBytes(path), "19\n");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(FileReplaceTest, AFailedRenameLeavesNoTemporary) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "KEY";
  // A non-empty directory at the target path cannot be renamed over, so only the final step fails;
  // its contents must survive and the temporary must be gone.
  std::filesystem::create_directory(path);
  WriteBytes(path / "inside", "x");
  EXPECT_FALSE(ReplaceFileContents(path, "26\n"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(ReadBytes(path / "inside"), "x");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(FileReplaceTest, AMissingDirectoryFails) {
  TempDir dir;
  EXPECT_FALSE(ReplaceFileContents(dir.path() / "missing" / "KEY", "26\n"));
  // A missing parent folder is not created: the temporary folder stays empty.
  EXPECT_EQ(EntriesIn(dir.path()), 0u);
}

}  // namespace
}  // namespace reversi
