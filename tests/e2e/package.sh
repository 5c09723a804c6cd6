# The Debian package: cpack on this build with a scratch output directory (the build itself is
# not touched), then the package's contents and version, the documentation Debian asks for, and
# lintian, which must find no error and no warning. Argument: the build directory.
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
  ./usr/share/man/man1/kelvoran.1.gz ./usr/share/doc/kelvoran/README.md \
  ./usr/share/doc/kelvoran/copyright ./usr/share/doc/kelvoran/changelog.gz \
  ./usr/share/kelvoran/versifications/README ./usr/share/kelvoran/versifications/NRSVA.tob \
  ./usr/share/kelvoran/versifications/SynodalProt.tov; do
  grep -qx "$f" "$WORK/contents" || fail "$f is not in the package"
done
[ "$(grep -c '^./usr/share/kelvoran/versifications/.*\.to[bv]$' "$WORK/contents")" = 36 ] ||
  fail "not every versification is in the package"
[ "$(dpkg-deb -f "$deb" Version)" = "2.10.2" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Package)" = "kelvoran" ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "no extended description"

mkdir "$WORK/root"
dpkg-deb -x "$deb" "$WORK/root"
doc="$WORK/root/usr/share/doc/kelvoran"
head -n 1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qx 'Copyright: .* the Kelvoran authors' "$doc/copyright" || fail "copyright holder"
# gzip -9n: no name and no time stamp in the header, the highest compression.
for gz in "$WORK/root/usr/share/man/man1/kelvoran.1.gz" "$doc/changelog.gz"; do
  [ "$(od -An -tx1 -j4 -N6 "$gz" | tr -d ' ')" = "000000000203" ] || fail "$gz is not gzip -9n"
done
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^kelvoran ($(dpkg-deb -f "$deb" Version)) " ||
  fail "the changelog has no entry for this release"

command -v lintian >/dev/null || fail "lintian is not installed (tools/install-deps.sh installs it)"
lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 ||
  { cat "$WORK/lintian.log" >&2; fail "lintian"; }
echo "ok"
