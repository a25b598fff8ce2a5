#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ source is laid out as .clang-format says; lists the files
# that are not and exits 1. `clang-format -i FILE` lays a file out. Exits 77 (skipped) where
# the tracked files are unknown (not a git work tree) or clang-format is not installed.
set -eu
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "not a git work tree: the tracked files are unknown" >&2
  exit 77
fi
if ! command -v clang-format > /dev/null 2>&1; then
  echo "clang-format is not installed" >&2
  exit 77
fi
# The hidden folders hold the machinery around the project, not its sources.
status=0
git ls-files -z -- '*.cpp' '*.h' ':!:.*' | xargs -0 -r clang-format --dry-run --Werror ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "these sources differ from the layout of .clang-format (clang-format -i FILE)" >&2
  exit 1
fi
