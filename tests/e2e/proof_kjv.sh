# The King James Version of Debian's sword-text-kjv module, written as an OSIS document through
# python3-sword, converted, verified and proofread: every verse in its place, and the findings
# of a text with no curly quotation marks at all (the doubled words the KJV really has, and its
# two odd characters). Arguments: the binary and the share/ directory. Skipped without the
# module or python3-sword.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
TO_OSIS=$(realpath "$(dirname "$0")/sword_to_osis.py")
MODULE=engKJV2006eb
ls /usr/share/sword/mods.d 2>/dev/null | grep -qix "$MODULE.conf" || { echo "SKIP: no module $MODULE"; exit 77; }
/usr/bin/python3 -c "import Sword" 2>/dev/null || { echo "SKIP: no python3-sword"; exit 77; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-kjv.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# same WHAT ACTUAL EXPECTED
same() { [[ $2 == "$3" ]] || fail "$1: got '$2', wanted '$3'"; }

/usr/bin/python3 "$TO_OSIS" "$MODULE" KJV.osis
same "verses written" "$(grep -c '<verse ' KJV.osis)" 31102
"$BIN" --data "$SHARE" convert KJV.osis <&- >convert.out 2>convert.err || fail "convert: status $?"
same "convert" "$(cat convert.out convert.err)" "KJV.osis: wrote KJV.exp and KJV.log; not checked"

"$BIN" --data "$SHARE" verify --table kjv KJV.exp >verify.out 2>&1 || fail "verify: status $?"
same "verify" "$(cat verify.out)" "KJV.exp: 31102 references in 66 books (table KJV); findings: 0 out of order, 0 again, 0 beyond the table, 0 no text, 0 unknown books, 0 not references, 0 missing verses"

status=0
"$BIN" proof --write-accepted accepted.txt KJV.exp >proof.out 2>proof.err || status=$?
same "proof status" "$status" 1
same "proof note" "$(cat proof.err)" "KJV.exp: note: no quotation marks “ ” ‘ in 31102 verses; quotation check not run"
same "findings by KEY" "$(cut -f2 accepted.txt | sort | uniq -c | sed 's/^ *//' | tr '\n' ',')" "2 character,27 repeated-word,"
same "characters" "$(grep character proof.out)" \
  "KJV.exp:12: Ge 1:6: character \"¶\" U+00B6: 2970 times, first here
KJV.exp:3318: Ex 6:3: character \"\\\" U+005C: 27 times, first here"
same "first repeated word" "$(grep -m1 repeated proof.out)" "KJV.exp:5108: Ex 35:22: repeated word \"offered\""
"$BIN" proof --accepted accepted.txt KJV.exp >again.out 2>&1 || fail "the baseline: status $?"

[[ $failures == 0 ]] || exit 1
echo "proofreading the KJV: all checks passed"
