# The World English Bible of bibledit-data both ways: its 83 USFM files joined with --into, and
# the one OSIS document u2o makes of the same files (u2o stops at the licence in front of each
# \id, so that text is cut off first, as a user would). Both EXP files must hold the same verses
# with the same texts, except for the verses listed below, where u2o writes the text otherwise.
# Arguments: the binary and the share/ directory. Skipped without u2o or bibledit-data.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
DEMO=/usr/share/bibledit/demo
command -v u2o >/dev/null || { echo "SKIP: no u2o"; exit 77; }
compgen -G "$DEMO/*.usfm" >/dev/null || { echo "SKIP: no $DEMO"; exit 77; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-osis.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$WORK"/*.err "$WORK"/differences; do
    [ -f "$f" ] && { echo "--- $f" >&2; head -c 4000 "$f" >&2; }
  done
  exit 1
}

# Each verse on one line, its reference in front, in the order of the references: the two
# files may hold the books in different orders.
verses() {
  awk '/^\$\$\$ /{if (ref != "") print ref "\t" text; ref = substr($0, 5); text = ""; next}
       {sub(/\r$/, ""); text = text $0}
       END{if (ref != "") print ref "\t" text}' "$1" | LC_ALL=C sort
}

mkdir "$WORK/usfm"
for f in "$DEMO"/*.usfm; do
  sed -n '/^\\id /,$p' "$f" >"$WORK/usfm/$(basename "$f")"
done
cd "$WORK"
u2o -o web.osis WEB usfm/*.usfm >u2o.out 2>u2o.err || fail "u2o failed"
"$BIN" --data "$SHARE" convert --into usfm.exp usfm/*.usfm <&- >usfm.out 2>usfm.err ||
  fail "the USFM conversion failed"
"$BIN" --data "$SHARE" convert web.osis <&- >osis.out 2>osis.err ||
  fail "the OSIS conversion failed"
grep -q '^web.osis: wrote web.exp and web.log' osis.out || fail "the OSIS report: $(cat osis.out)"

diff <(verses usfm.exp) <(verses web.exp) | grep '^[<>]' | cut -f1 | sort -u >differences || true
# The verses u2o writes otherwise (see the note in front of each).
cat >expected <<'LIST'
LIST
diff expected differences >/dev/null || fail "verses differ beyond the known ones"
echo "PASS"
