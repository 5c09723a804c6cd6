# Proofreading the published World English Bible (Debian's bibledit-data, 83 USFM files) joined
# with convert --into: its own findings, few for a good text, accepted as a baseline; then a copy
# with faults put in, proofread against that baseline, gives exactly the faults put in.
# Skipped without the package. Arguments: the binary and the share/ directory.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
WEB=/usr/share/bibledit/demo
compgen -G "$WEB/*.usfm" >/dev/null || { echo "no $WEB/*.usfm: bibledit-data is not installed"; exit 77; }
DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-proof.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
cd "$DIR"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$BIN" --data "$SHARE" convert --into WEB.EXP "$WEB"/*.usfm >/dev/null 2>&1 || fail "convert: status $?"
"$BIN" proof --write-accepted accepted.txt WEB.EXP >own.txt 2>&1 && fail "proof: no findings"
# Far fewer than one finding per hundred verses (37,526 verses).
[[ $(wc -l <own.txt) -lt 150 ]] || fail "$(wc -l <own.txt) findings on the WEB"
[[ $(wc -l <accepted.txt) -eq $(wc -l <own.txt) ]] || fail "the baseline holds not every finding"

# seed REF OLD NEW: the verse's text line with its first OLD made NEW.
seed() {
  local at
  at=$(grep -n -m1 -F -x "\$\$\$ $1"$'\r' SEED.EXP | cut -d: -f1)
  [[ -n $at ]] || { fail "no verse $1"; return; }
  at=$((at + 1))
  sed -i "${at}s/$2/$3/" SEED.EXP
}
cp WEB.EXP SEED.EXP
seed "Ge 1:1" "In the beginning" "In the the beginning"
seed "Mt 5:3" "poor in spirit" "poor in in spirit"
seed "Ge 3:9" "you?”" "you?"
seed "Ge 2:1" "were finished\." "were finished.”"
seed "Ac 1:1" "Theophilus," "(Theophilus,"
seed "Ge 2:23" "‘woman,’" "‘woman,”"
"$BIN" proof --accepted accepted.txt SEED.EXP >seeded.txt 2>&1 && fail "proof: the seeds not found"
cat >expected.txt <<'END'
SEED.EXP:2: Ge 1:1: repeated word "the"
SEED.EXP:64: Ge 2:1: ” without an opening “ (last quotation closed in Ge 1:30)
SEED.EXP:108: Ge 2:23: ” while ‘ from Ge 2:23 is open (’ missing or ” for ’)
SEED.EXP:132: Ge 3:10: “ opened while “ from Ge 3:9 is still open
SEED.EXP:59298: Mt 5:3: repeated word "in"
SEED.EXP:66671: Ac 1:1: "(" not closed by the end of the chapter
END
diff expected.txt seeded.txt >&2 || fail "the seeded faults found differ"

[[ $failures == 0 ]] || exit 1
echo "proofreading the published WEB: all checks passed"
