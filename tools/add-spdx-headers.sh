#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the one-line licence identifier at the top of every tracked source file that lacks
# it: "// " in C++ files, "# " in CMake files and shell scripts (after the #! line). Files
# that have it are left alone, so running it again changes nothing.
#   tools/add-spdx-headers.sh           add the line where it is missing
#   tools/add-spdx-headers.sh --check   only list the files without it; exit 1 if any
set -eu
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"
check=no
[ "${1:-}" = --check ] && check=yes
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "not a git work tree: the tracked files are unknown" >&2
  exit 77
fi

# comment_for FILE: the comment start of FILE's language, nothing for other files.
comment_for() {
  case "$1" in
    *.cpp | *.h) echo "//" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) echo "#" ;;
    *) head -n 1 "$1" | grep -Eq '^#!(/usr/bin/env )?(/bin/)?(ba)?sh' && echo "#" || true ;;
  esac
}

list=$(mktemp)
trap 'rm -f "$list"' EXIT
# git ls-files -z: names with any byte arrive whole. A link is not a source file, and the
# hidden folders (.ci) hold the machinery around the project, not its sources.
git ls-files -z | tr '\0' '\n' | while IFS= read -r file; do
  case "$file" in .*) continue ;; esac
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  comment=$(comment_for "$file")
  [ -n "$comment" ] || continue
  head -n 3 "$file" | grep -q "SPDX-License-Identifier:" && continue
  echo "$file" >> "$list"
  [ "$check" = yes ] && continue
  scratch=$(mktemp "$file.XXXXXX")
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$comment $tag"; tail -n +2 "$file"; } > "$scratch"
  else
    { echo "$comment $tag"; cat "$file"; } > "$scratch"
  fi
  # A new file renamed over the old one, with its mode: a shell running this very script
  # goes on reading the old one.
  chmod "$(stat -c %a "$file")" "$scratch"
  mv "$scratch" "$file"
done
if [ "$check" = no ]; then
  sed 's/^/added: /' "$list"
elif [ -s "$list" ]; then
  cat "$list"
  echo "these files lack the line '$tag' (tools/add-spdx-headers.sh adds it)" >&2
  exit 1
fi
