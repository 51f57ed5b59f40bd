#!/usr/bin/env bash
# Makes the Debian package of this build folder, unpacks it into a scratch root (no dpkg database is
# touched) and plays one level headless with the unpacked game, started from an empty folder with no
# content lookup hint, so it must find its content from its own location.
#   installed-game-plays.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2; echo "FAIL: cpack did not make the package" >&2; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libsdl2 libbullet fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || { echo "FAIL: the package does not depend on $lib" >&2; exit 1; }
done

dpkg -x "$deb" "$scratch/root"
game=$scratch/root/usr/bin/honeyvac
for f in "$game" "$scratch/root/usr/share/honeyvac/assets/build.json" \
         "$scratch/root/usr/share/applications/honeyvac.desktop" \
         "$scratch/root/usr/share/icons/hicolor/scalable/apps/honeyvac.svg"; do
  [ -e "$f" ] || { echo "FAIL: the package lacks $f" >&2; exit 1; }
done

version=$(dpkg-deb -f "$deb" Version)
[ "$("$game" --version)" = "honeyvac $version" ] || {
  echo "FAIL: --version says '$("$game" --version)', the package is $version" >&2; exit 1; }

mkdir "$scratch/empty" "$scratch/home"
cd "$scratch/empty"
out=$(env -u HONEY_ASSETS_DIR -u HONEY_PREFS_FILE HOME="$scratch/home" HONEY_DATA_DIR="$scratch/home/data" \
      "$game" --headless --levels 1 2>"$scratch/stderr.log") || {
  cat "$scratch/stderr.log" >&2; echo "FAIL: the installed game exited with an error" >&2; exit 1; }
grep -E '^level 1: won in ' <<<"$out" || {
  echo "$out"; cat "$scratch/stderr.log" >&2; echo "FAIL: the installed game did not win level 1" >&2; exit 1; }

# The executable alone, away from its content and its build folder, says where it looked.
mkdir "$scratch/lonely"
cp "$game" "$scratch/lonely/honeyvac"
set +e
message=$(env -u HONEY_ASSETS_DIR "$scratch/lonely/honeyvac" --headless --levels 1 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "cannot find the game's content" <<<"$message" || {
  echo "$message"; echo "FAIL: a lone executable exited $status without naming the missing content" >&2; exit 1; }
