#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one entry point: installs what is missing, builds, and runs the game or the tests.
#   ./build.sh run    build and start the game
#   ./build.sh test   build and run every test, also under the sanitizers
#   ./build.sh fuzz [SECONDS]  run each fuzzer for SECONDS (600 unless told)
#   ./build.sh package  build the player's build and make its Debian package in build/
set -euo pipefail
cd "$(dirname "$0")"

JOBS=$(nproc 2>/dev/null || echo 2)
# What the player's build needs (`run`): the compiler, the build tools, Qt with its SVG
# module and its translation tools (the window's languages), SQLite for the results book,
# and the font the board is drawn in.
PLAYER_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libsqlite3-dev
                 fonts-ipafont-gothic)
# What `package` adds: dpkg-shlibdeps, which cpack uses to work out the package's Depends,
# and file, with which it finds the binaries.
PACKAGE_PACKAGES=(dpkg-dev file)
# What `test` and `fuzz` add: GoogleTest, Clang with its sanitizer and fuzzer runtimes, the
# validators of the desktop entry and the metainfo, lintian, man for the manual pages, and
# clang-format, which checks the sources' layout.
TEST_PACKAGES=(libgtest-dev libgmock-dev clang libclang-rt-14-dev desktop-file-utils appstream
               lintian man-db clang-format)

# install_missing_packages PACKAGE...: installs those not installed yet.
install_missing_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [CMAKE OPTIONS...]: configures and builds one tree.
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
  cmake --build "$dir" -j "$JOBS"
}

# Totals over every ctest run of this invocation, for the closing line.
PASSED=0
FAILED=0
SKIPPED=0

run_tests() {
  local dir=$1
  local log="$dir/ctest-summary.log"
  local status=0
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$JOBS" | tee "$log" ||
    status=$?
  local total failed skipped
  skipped=$(grep -c '(Skipped)$' "$log" || true)
  total=$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  failed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed.*/\1/p' "$log" | tail -n 1)
  PASSED=$((PASSED + ${total:-0} - ${failed:-0} - skipped))
  SKIPPED=$((SKIPPED + skipped))
  FAILED=$((FAILED + ${failed:-0}))
  return "$status"
}

# fuzz SECONDS: runs every fuzz target for SECONDS from the corpus kept in the repository
# (tests/fuzz/corpus/TARGET, read only) and the inputs found by earlier runs
# (build-fuzz/corpus/TARGET, where new ones go). A crash or a sanitizer report stops the
# run with a failure; the last lines give the executions and executions per second.
fuzz() {
  local seconds=$1
  build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DREVERSI_WERROR=ON -DREVERSI_BUILD_FUZZERS=ON -DREVERSI_SANITIZE=address,undefined \
    -DREVERSI_BUILD_TESTS=OFF -DREVERSI_BUILD_UI=OFF -DREVERSI_BUILD_BENCH=OFF
  for target in learned_move log_learning; do
    echo "-- fuzzing ${target} for ${seconds} s"
    mkdir -p "build-fuzz/corpus/${target}"
    # Inputs up to twice a whole game's log.
    "./build-fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len=8192 \
      -print_final_stats=1 \
      -artifact_prefix="build-fuzz/${target}-" \
      "build-fuzz/corpus/${target}" "tests/fuzz/corpus/${target}" 2>&1 |
      grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|==|SUMMARY)" | tail -n 4
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz target ${target} failed"; exit 1; }
  done
}

# The player's build: what `run` starts and `package` packs, without the tests and the
# benchmarks. Warnings never stop it, whatever the compiler.
build_player() {
  build build -DCMAKE_BUILD_TYPE=Release -DREVERSI_BUILD_TESTS=OFF -DREVERSI_BUILD_BENCH=OFF \
    -DREVERSI_WERROR=OFF
}

# Starts the player's build headless in a scratch folder: it must show its window, draw the
# board's first frame and exit cleanly when the window is closed.
check_player_start() {
  local scratch
  scratch=$(mktemp -d)
  local frame="$scratch/first-frame.ppm"
  local binary="$PWD/build/ui/qvreversi"
  local status=0
  (cd "$scratch" && HOME="$scratch" XDG_RUNTIME_DIR="$scratch" XDG_DATA_HOME="$scratch/data" \
    QT_QPA_PLATFORM=offscreen QVREVERSI_STARTUP_CHECK="$frame" timeout 60 "$binary") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "start-up check: qvreversi exited with status $status" >&2
    rm -rf "$scratch"
    return 1
  fi
  # A binary PPM of the 400 x 400 board: black border at (0, 0), green board at (25, 25).
  local header pixel_border pixel_board data_folder=no
  header=$(head -c 15 "$frame" 2>/dev/null | tr '\n' ' ')
  pixel_border=$(od -An -tu1 -j 15 -N3 "$frame" | tr -s ' ')
  pixel_board=$(od -An -tu1 -j $((15 + (25 * 400 + 25) * 3)) -N3 "$frame" | tr -s ' ')
  [ -d "$scratch/data/qvreversi/headwork" ] && data_folder=yes
  rm -rf "$scratch"
  if [ "$data_folder" != yes ]; then
    echo "start-up check: no headwork folder in \$XDG_DATA_HOME/qvreversi" >&2
    return 1
  fi
  if [ "$header" != "P6 400 400 255 " ] || [ "$pixel_border" != " 0 0 0" ] ||
    [ "$pixel_board" != " 0 200 0" ]; then
    echo "start-up check: the first frame is not the board (header '$header'," \
      "pixels '$pixel_border' and '$pixel_board')" >&2
    return 1
  fi
  echo "start-up check: qvreversi drew its first frame and closed cleanly"
}

case "${1:-}" in
  run)
    install_missing_packages "${PLAYER_PACKAGES[@]}"
    build_player
    exec ./build/ui/qvreversi
    ;;
  test)
    install_missing_packages "${PLAYER_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    echo "== The player's build, started headless"
    build_player
    check_player_start
    echo "== Tests (optimised build, warnings as errors)"
    build build-test -DCMAKE_BUILD_TYPE=Release -DREVERSI_WERROR=ON
    run_tests build-test
    echo "== Library and tests built with Clang (optimised, warnings as errors)"
    build build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DREVERSI_WERROR=ON \
      -DREVERSI_BUILD_UI=OFF -DREVERSI_BUILD_BENCH=OFF
    run_tests build-clang
    echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DREVERSI_WERROR=ON -DREVERSI_SANITIZE=address,undefined \
      -DREVERSI_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-asan
    echo "== Library tests under ThreadSanitizer"
    build build-tsan -DCMAKE_BUILD_TYPE=Debug -DREVERSI_WERROR=ON -DREVERSI_SANITIZE=thread \
      -DREVERSI_BUILD_UI=OFF -DREVERSI_BUILD_BENCH=OFF
    run_tests build-tsan
    echo "== Fuzz targets, short run"
    fuzz "${FUZZ_SECONDS:-20}"
    echo "tests: ${PASSED} passed, ${FAILED} failed, ${SKIPPED} skipped"
    ;;
  fuzz)
    install_missing_packages "${PLAYER_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    seconds=${2:-${FUZZ_SECONDS:-600}}
    case $seconds in
      '' | *[!0-9]*)
        echo "usage: $0 fuzz [SECONDS]" >&2
        exit 2
        ;;
    esac
    fuzz "$seconds"
    ;;
  package)
    install_missing_packages "${PLAYER_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    build_player
    (cd build && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 run|test|fuzz [SECONDS]|package" >&2
    exit 2
    ;;
esac
