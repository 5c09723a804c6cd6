# The Debian package: cpack on this build with a scratch output directory (the build itself is
# not touched), then the package's contents and version. Argument: the build directory.
set -euo pipefail

BUILD=$(realpath "$1")
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped" >&2; exit 77; }
done
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-deb.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  cat "$WORK/contents" >&2 2>/dev/null || true
  exit 1
}

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$WORK"/*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$WORK/contents"
for f in ./usr/bin/kelvoran ./usr/share/kelvoran/messages.txt ./usr/share/kelvoran/orphd.str \
  ./usr/share/kelvoran/bible.tob ./usr/share/kelvoran/bible.tov \
  ./usr/share/man/man1/kelvoran.1 ./usr/share/doc/kelvoran/README.md \
  ./usr/share/kelvoran/versifications/README ./usr/share/kelvoran/versifications/NRSVA.tob \
  ./usr/share/kelvoran/versifications/SynodalProt.tov; do
  grep -qx "$f" "$WORK/contents" || fail "$f is not in the package"
done
[ "$(grep -c '^./usr/share/kelvoran/versifications/.*\.to[bv]$' "$WORK/contents")" = 36 ] ||
  fail "not every versification is in the package"
[ "$(dpkg-deb -f "$deb" Version)" = "2.10.2" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Package)" = "kelvoran" ] || fail "package name"
echo "ok"
