#!/bin/sh
# The Debian package as a player gets it: made by cpack from this build, unpacked into a
# scratch root with dpkg -x, and its programs run from there.
# Usage: package_test.sh CPACK BUILD_DIR
set -u
cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! "$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
fi
deb=$(ls "$work"/out/*.deb)
dpkg-deb -I "$deb"
dpkg-deb -c "$deb" | sed 's/^.* \.\//\//'

[ "$(dpkg-deb -f "$deb" Package)" = qvreversi ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 2.1.1 ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
  case ", $depends," in
    *", $needed"[\ ,]*) ;;
    *) fail "Depends lacks $needed: $depends" ;;
  esac
done

root="$work/root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x" >&2; exit 1; }
for file in usr/bin/qvreversi usr/bin/reversi-cli usr/share/applications/qvreversi.desktop \
  usr/share/metainfo/io.github.quorvalen.qvreversi.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/qvreversi.svg; do
  [ -s "$root/$file" ] || fail "missing $file"
done
for size in 16 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/qvreversi.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file "$icon")"
done
desktop-file-validate "$root/usr/share/applications/qvreversi.desktop" || fail "desktop entry"
appstreamcli validate-tree --no-net "$root/usr" > "$work/tree.log" 2>&1 ||
  fail "metainfo with its desktop entry and icons: $(cat "$work/tree.log")"

# The installed programs, from a clean environment without a display.
home="$work/home"
mkdir -p "$home" "$work/cwd"
run() {
  (cd "$work/cwd" && env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work" "$@")
}
version=$(run "$root/usr/bin/qvreversi" --version) || fail "qvreversi --version exited $?"
[ "$version" = "Quorvalen for ReversiGame 2.1.1" ] || fail "qvreversi --version: $version"
leaves=$(run "$root/usr/bin/reversi-cli" perft 5) || fail "reversi-cli perft 5 exited $?"
[ "$leaves" = 1396 ] || fail "reversi-cli perft 5: $leaves"
# Started as from the desktop menu: the first frame drawn, the data in ~/.local/share.
run QT_QPA_PLATFORM=offscreen QVREVERSI_STARTUP_CHECK="$work/frame.ppm" \
  "$root/usr/bin/qvreversi" || fail "qvreversi did not start and close cleanly"
[ -s "$work/frame.ppm" ] || fail "qvreversi drew no first frame"
[ -d "$home/.local/share/qvreversi/headwork" ] || fail "no headwork in ~/.local/share/qvreversi"
[ -e "$work/cwd/headwork" ] && fail "qvreversi made headwork in its working directory"

[ "$failures" -eq 0 ] || exit 1
echo "the package installs and its programs run"
