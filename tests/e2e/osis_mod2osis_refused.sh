# The KJV module of the open Bible library as mod2osis prints it: a document that is not well
# formed (stray markers close the wrong element in line 3449), which the OSIS job refuses with
# that line, leaving no file of its own. Arguments: the binary and the share/ directory.
# Skipped without mod2osis or the module.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
MODULE=engKJV2006eb
command -v mod2osis >/dev/null || { echo "SKIP: no mod2osis"; exit 77; }
ls /usr/share/sword/mods.d 2>/dev/null | grep -qix "$MODULE.conf" || { echo "SKIP: no module $MODULE"; exit 77; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-osis.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$WORK"/*.out "$WORK"/*.err; do
    [ -f "$f" ] && { echo "--- $f" >&2; head -c 2000 "$f" >&2; }
  done
  exit 1
}

cd "$WORK"
mod2osis "$MODULE" >kjv.osis 2>mod2osis.err
[ -s kjv.osis ] || fail "mod2osis wrote nothing"
status=0
"$BIN" --data "$SHARE" convert kjv.osis <&- >convert.out 2>convert.err || status=$?
[ "$status" -eq 1 ] || fail "status $status, expected 1"
grep -qF "kjv.osis, line 3449: not well-formed XML (mismatched tag)." convert.err ||
  fail "the refusal does not name line 3449"
[ ! -s convert.out ] || fail "a refused job has a report line"
leftover=$(ls -A | grep -v -x -e kjv.osis -e convert.out -e convert.err -e mod2osis.err || true)
[ -z "$leftover" ] || fail "files left behind: $leftover"
echo "PASS"
