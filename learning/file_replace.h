// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a small file so that readers and crashes only ever see the old or the new
// contents, never an empty or half-written file.
#pragma once

#include <filesystem>
#include <string_view>

namespace reversi {

// Writes the contents to a new file with a unique name next to the path (created
// exclusively, with the permissions a plain create gives), checks every write and the
// close, then renames it over the path. On any failure the new file is removed, the old
// one is left as it was, and false is returned.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view contents);

// Whether the name is one that ReplaceFileContents gives the new file of a learned move:
// ".<key>.tmp-<16 hex digits>". A process killed between the create and the rename
// leaves such a file behind.
bool IsTemporaryFileName(std::string_view name);

// Removes every file of the directory whose name IsTemporaryFileName accepts. Only the
// game that holds the directory may call it: another game's new file looks the same.
void RemoveStaleTemporaryFiles(const std::filesystem::path& directory);

}  // namespace reversi
