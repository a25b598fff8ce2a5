#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the functions of the tracked C++ sources that are longer than a limit, longest
# first, as "LINES FILE:LINE NAME" (a test's body counts as a function). Needs Universal
# Ctags (Debian's universal-ctags), which finds where each function begins and ends.
#   tools/function-lengths.sh        the functions over 60 lines; exit 1 if any
#   tools/function-lengths.sh N      the functions over N lines (0: all of them)
set -eu
cd "$(dirname "$0")/.."
limit=${1:-60}
case $limit in
  '' | *[!0-9]*)
    echo "usage: $0 [LINES]" >&2
    exit 2
    ;;
esac
# The hidden folders hold the machinery around the project, not its sources.
git ls-files -- '*.cpp' '*.h' ':!:.*' |
  ctags -L - --languages=C++ --kinds-C++=f --fields=+ne --extras=-F -o - |
  awk -F'\t' -v limit="$limit" '
    {
      start = ""; end = ""
      for (i = 4; i <= NF; i++) {
        if ($i ~ /^line:/) start = substr($i, 6)
        if ($i ~ /^end:/) end = substr($i, 5)
      }
      if (start != "" && end != "" && end - start + 1 > limit)
        print end - start + 1, $2 ":" start, $1
    }' |
  sort -k1,1nr -k2,2 > "${TMPDIR:-/tmp}/function-lengths.$$"
cat "${TMPDIR:-/tmp}/function-lengths.$$"
found=$(wc -l < "${TMPDIR:-/tmp}/function-lengths.$$")
rm -f "${TMPDIR:-/tmp}/function-lengths.$$"
[ "$found" -eq 0 ] || [ "$limit" -eq 0 ]
