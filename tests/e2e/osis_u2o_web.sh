# The World English Bible of bibledit-data both ways: its 83 USFM files joined with --into, and
# the one OSIS document u2o makes of the same files (u2o stops at the licence in front of each
# \id, so that text is cut off first, as a user would). Both EXP files must hold the same verses
# with the same texts, except for the verses listed below, where u2o writes the blanks otherwise.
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
  awk '{sub(/\r$/, "")}
       /^\$\$\$ /{if (ref != "") print ref "\t" text; ref = substr($0, 5); text = ""; next}
       {text = text $0}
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

verses usfm.exp >usfm.verses
verses web.exp >osis.verses
# The same references, and texts that differ in their blanks at most.
diff <(tr -d ' ' <usfm.verses) <(tr -d ' ' <osis.verses) >differences ||
  fail "the verses differ beyond their blanks"
diff usfm.verses osis.verses | sed -n 's/^< \([^\t]*\)\t.*/\1/p' | LC_ALL=C sort >differences || true
# The verses u2o writes otherwise. It drops a blank that stands in front of or behind a note
# ("is \f ...\f*near" gives "isnear", "Judah\wj*\f ...\f* \wj for" gives "Judahfor"):
dropped='Ac 9:11|Est 3:13|Est 4:32|Est 4:43|Est 6:13|Est 8:13|Joh 10:11|Joh 10:16|Joh 20:29|
Joh 3:8|Joh 8:12|Joh 8:24|Lu 12:25|Lu 14:26|Lu 15:8|Lu 20:1|Lu 22:37|Lu 9:23|Man 1:10|Mr 10:8|
Mr 12:30|Mr 12:31|Mr 13:14|Mr 13:6|Mr 14:36|Mr 4:4|Mr 7:10|Mr 8:12|Mr 9:47|Mt 10:8|Mt 11:5|
Mt 12:7|Mt 13:25|Mt 13:33|Mt 13:49|Mt 15:4|Mt 16:18|Mt 19:17|Mt 20:26|Mt 22:32|Mt 23:5|
Mt 28:19|Mt 4:10|Mt 9:13|Re 1:11|Wis 13:10|Wis 1:16'
# and it writes a blank between the end of the words of Jesus and punctuation right behind it
# ("receive.\u2019\wj*\u201d" gives "receive.\u2019 \u201d"; "coins\wj*...\wj ?" gives "coins ?"):
added='Ac 20:35|Ac 22:21|Joh 16:17|Joh 16:18|Joh 5:11|Joh 5:12|Joh 7:36|Joh 8:22|Joh 8:33|
Lu 12:6|Lu 22:51|Lu 8:45|Mr 2:10'
printf '%s|%s' "$dropped" "$added" | tr -d '\n' | tr '|' '\n' | LC_ALL=C sort >expected
diff expected differences >/dev/null || {
  diff expected differences >>differences
  fail "other verses differ than the ones u2o writes otherwise"
}
echo "PASS"
