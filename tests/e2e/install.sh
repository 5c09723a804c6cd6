# The installed program: cmake --install of this build into a temporary prefix, then the
# installed binary started from an unrelated directory that holds no reference files converts
# and checks a text as the grid does, and verifies it against a shipped versification.
# Arguments: the build directory and the case folder (a layout #2 text converted with books O
# and checked).
set -euo pipefail

BUILD=$(realpath "$1")
CASE=$(realpath "$2")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-install.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  cat "$WORK/out" "$WORK/err" >&2 2>/dev/null || true
  exit 1
}

PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || fail "cmake --install"
for f in bin/kelvoran share/kelvoran/messages.txt share/kelvoran/orphd.str \
  share/kelvoran/bible.tob share/kelvoran/bible.tov share/man/man1/kelvoran.1.gz \
  share/doc/kelvoran/copyright share/doc/kelvoran/README.md share/kelvoran/versifications/README \
  share/kelvoran/versifications/KJVA.tob share/kelvoran/versifications/Vulg.tov; do
  [ -f "$PREFIX/$f" ] || fail "$f is not installed"
done
"$PREFIX/bin/kelvoran" --help >"$WORK/out" || fail "--help"
grep -qx "  Found in $PREFIX/share/kelvoran/versifications." "$WORK/out" ||
  fail "--help does not say where the versifications were found"

mkdir -p "$WORK/elsewhere" "$WORK/home/texts"
cp "$CASE/GEN.TXT" "$WORK/home/texts/"
cd "$WORK/home"
status=0
"$PREFIX/bin/kelvoran" convert --books O --check texts/GEN.TXT </dev/null >"$WORK/out" \
  2>"$WORK/err" || status=$?
[ "$status" -eq 0 ] || fail "status $status"
grep -q '^texts/GEN.TXT: wrote GEN.EXP and GEN.LOG; checked: ' "$WORK/out" || fail "report"
for f in GEN.EXP GEN.SAV; do
  cmp -s "$CASE/expected/$f" "texts/$f" || fail "$f differs from the grid's"
done
diff <(grep -av 'Date, time' "$CASE/expected/GEN.LOG" | sed "s#@DIR@#$WORK/home/texts#") \
  <(grep -av 'Date, time' texts/GEN.LOG) >/dev/null || fail "GEN.LOG differs from the grid's"
[ -z "$(ls -A "$WORK/home" | grep -v '^texts$')" ] || fail "files left in the start directory"

# --help and the missing-file notice name the installation's data directory as a plain path.
"$PREFIX/bin/kelvoran" --help >"$WORK/out" 2>"$WORK/err" || fail "--help"
grep -qx "    $PREFIX/share/kelvoran" "$WORK/out" || fail "--help does not name $PREFIX/share/kelvoran"
mv "$PREFIX/share/kelvoran/orphd.str" "$WORK/orphd.str"
status=0
"$PREFIX/bin/kelvoran" check texts/GEN.EXP >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] || fail "status $status without orphd.str"
grep -qF "looked for in the start directory and in $PREFIX/share/kelvoran." "$WORK/err" ||
  fail "the missing-file notice does not name $PREFIX/share/kelvoran"
mv "$WORK/orphd.str" "$PREFIX/share/kelvoran/orphd.str"

# From the unrelated directory, by an absolute name, with no reference file there either.
cd "$WORK/elsewhere"
"$PREFIX/bin/kelvoran" check "$WORK/home/texts/GEN.EXP" >"$WORK/out" 2>"$WORK/err" ||
  fail "check from elsewhere"
[ -z "$(ls -A .)" ] || fail "files left in the unrelated directory"
# A shipped versification by name, with no table pair beside the file.
"$PREFIX/bin/kelvoran" verify --table kjva "$WORK/home/texts/GEN.EXP" >"$WORK/out" 2>"$WORK/err" ||
  true
grep -q 'references in 1 book (table KJVA); findings: ' "$WORK/out" || fail "verify --table kjva"
echo "ok"
