#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A measurement, not part of ctest: two reversi-cli play games side by side in one folder,
# PAIRS times, the second started 0 to 40 ms after the first, at random levels and colours
# with a human who clicks the squares in a random order. Each pair is checked by
# parallel_games_check; the last line sums them up. "logs mixed" must be 0.
# Usage: parallel_games.sh PATH/TO/reversi-cli PATH/TO/parallel_games_check PAIRS
#   (cmake --build BUILD --target reversi-cli parallel_games_check)
set -u
cli=$1
check=$2
pairs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
squares=$(for column in a b c d e f g h; do for row in 1 2 3 4 5 6 7 8; do echo "$column$row"; done; done)
random_clicks() {
  local order
  order=$(echo "$squares" | shuf | tr '\n' ' ')
  for _ in $(seq 60); do printf '%s' "$order"; done
}
random_colour() {
  if [ $((RANDOM % 2)) -eq 0 ]; then echo black; else echo white; fi
}
for i in $(seq "$pairs"); do
  rm -rf before
  if [ -d headwork ]; then cp -a headwork before; else mkdir before; fi
  level_a=$((RANDOM % 8 + 1)); level_b=$((RANDOM % 8 + 1))
  as_a=$(random_colour); as_b=$(random_colour)
  delay=$(printf '0.%03d' $((RANDOM % 41)))
  # shellcheck disable=SC2046
  "$cli" play --as "$as_a" --level "$level_a" $(random_clicks) > a.out 2> a.err &
  first=$!
  sleep "$delay"
  # shellcheck disable=SC2046
  "$cli" play --as "$as_b" --level "$level_b" $(random_clicks) > b.out 2> b.err &
  second=$!
  wait $first; status_a=$?
  wait $second; status_b=$?
  echo "pair=$i delay=$delay levels=$level_a,$level_b exits=$status_a,$status_b" \
    "$("$check" headwork before a.out a.err "$as_a" "$level_a" b.out b.err "$as_b" "$level_b")"
done | tee pairs.log
awk '{ for (i = 1; i <= NF; i++) { split($i, f, "="); v[f[1]] = f[2] }
       pairs++; mixed += v["mixed"]; files += v["files"]; faults += v["faults"]
       if (v["exits"] != "0,0") bad++
       if (v["holder"] == "A" || v["holder"] == "B") { side++; if (v["learnedAsAlone"] != 1) wrong++ }
       last = v["files"] }
     END { printf "pairs %d (side by side %d, one after the other %d), files checked %d " \
                  "(%d in the folder at the end), faults %d, logs mixed %d, " \
                  "holder learned other than alone %d, non-zero exits %d\n", \
                  pairs, side, pairs - side, files, last, faults, mixed, wrong, bad }' pairs.log
