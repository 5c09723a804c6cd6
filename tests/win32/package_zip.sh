# The Windows zip as tools/package-windows.sh makes it from this build: written into the build
# directory at the path it prints, nothing added to the source tree, and inside it the program,
# the reference files, the manual as plain text, README.txt and LICENSE.txt with CR LF line ends.
# Arguments: the source directory and the build directory.
set -euo pipefail

SRC=$(realpath "$1")
BUILD=$(realpath "$2")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-zip.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

before=$(ls -A "$SRC")
zip=$(bash "$SRC/tools/package-windows.sh" "$BUILD") || fail "package-windows.sh"
[ "$(ls -A "$SRC")" = "$before" ] || fail "the source tree changed: $(ls -A "$SRC")"
case "$zip" in
  "$BUILD"/*.zip) ;;
  *) fail "the printed path $zip is not a zip in the build directory" ;;
esac
[ -f "$zip" ] || fail "no zip at $zip"

cd "$WORK"
cmake -E tar xf "$zip"
dir=$(basename "$zip" .zip)
for f in kelvoran.exe messages.txt orphd.str bible.tob bible.tov KELVORAN.TXT README.txt \
  LICENSE.txt; do
  [ -f "$dir/$f" ] || fail "$f is not in the zip"
done
for f in KELVORAN.TXT README.txt LICENSE.txt; do
  [ "$(grep -c $'\r$' "$dir/$f")" -eq "$(wc -l <"$dir/$f")" ] || fail "$f has lines without CR LF"
done
# The manual as a reader of a plain text file sees it: no overstrike or terminal escape.
! grep -q $'[\b\033]' "$dir/KELVORAN.TXT" || fail "KELVORAN.TXT holds backspaces or escapes"
for heading in SYNOPSIS COMMANDS "TEXT FORMS" "EXIT STATUS"; do
  grep -q "^$heading"$'\r$' "$dir/KELVORAN.TXT" || fail "KELVORAN.TXT has no $heading"
done
grep -q "the Kelvoran authors" "$dir/LICENSE.txt" || fail "LICENSE.txt"
for word in "kelvoran.exe convert" "kelvoran.exe check" "kelvoran.exe verify" '\*.TXT' \
  "Exit status" "    0  " "    1  " "    2  "; do
  grep -q -- "$word" "$dir/README.txt" || fail "README.txt does not name '$word'"
done
echo "ok"
