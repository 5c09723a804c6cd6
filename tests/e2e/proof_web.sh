# Proofreading the published World English Bible joined with convert --into: its own findings,
# few for a good text, accepted as a baseline; then a copy with faults put in, proofread against
# that baseline, gives exactly the faults put in. Arguments: the binary and the share/ directory.
source "$(dirname "$0")/published_texts.sh" "$@"

joinWeb WEB.EXP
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

finish "proofreading the published WEB"
