# The verify command as a script runs it: the real binary without a terminal or TERM and with
# standard input closed, its exit status (0 complete, 1 a finding or an unreadable FILE, 2 a
# usage error), its report on standard output and its error lines on standard error.
# Arguments: the binary and the share/ directory.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-verify.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
cd "$DIR"
mkdir sub

# Ruth with the last verse of chapter 4 given as $1 (22: complete).
ruth() {
  local chapter verse counts=(22 23 18 "$1")
  for chapter in 1 2 3 4; do
    for ((verse = 1; verse <= counts[chapter - 1]; verse++)); do
      printf '$$$ Ru %d:%d\r\nText\r\n' "$chapter" "$verse"
    done
  done
}
ruth 22 >GOOD.EXP
ruth 21 >BAD.EXP
ruth 22 >sub/C.EXP
printf 'Ru\r\n4\r\n' >sub/ru.tob
printf '1\r\n22\r\n2\r\n23\r\n3\r\n18\r\n4\r\n22\r\n' >sub/ru.tov

failures=0
# expect STATUS "STDOUT" "STDERR" ARGS...: one run, everything it printed compared.
expect() {
  local status=$1 out=$2 err=$3 actual=0
  shift 3
  env -u TERM "$BIN" "$@" >out.txt 2>err.txt <&- || actual=$?
  if [[ $actual != "$status" || $(cat out.txt) != "$out" || $(cat err.txt) != "$err" ]]; then
    echo "FAIL: kelvoran $*: status $actual (wanted $status)" >&2
    echo "--- stdout ---" >&2; cat out.txt >&2
    echo "--- stderr ---" >&2; cat err.txt >&2
    failures=$((failures + 1))
  fi
}

books="books not in the file: 1-7 (Ge to Jud), 9-83 (1Sa to Re)"
counts="0 out of order, 0 again, 0 beyond the table, 0 no text, 0 unknown books, 0 not references"
expect 0 "GOOD.EXP: $books
GOOD.EXP: 85 references in 1 book; findings: $counts, 0 missing verses" "" \
  --data "$SHARE" verify GOOD.EXP
expect 1 "GOOD.EXP: $books
GOOD.EXP: 85 references in 1 book; findings: $counts, 0 missing verses
BAD.EXP: missing Ru 4:22
BAD.EXP: $books
BAD.EXP: 84 references in 1 book; findings: $counts, 1 missing verse" "" \
  verify --data="$SHARE" GOOD.EXP BAD.EXP
expect 1 "GOOD.EXP: $books
GOOD.EXP: 85 references in 1 book; findings: $counts, 0 missing verses" \
  "NONE.EXP: cannot open: No such file or directory" \
  --data "$SHARE" verify NONE.EXP GOOD.EXP
expect 0 "sub/C.EXP: 85 references in 1 book (table ru); findings: $counts, 0 missing verses" "" \
  --data "$SHARE" verify --table ru sub/C.EXP
expect 1 "" "GOOD.EXP: Table \"ru\": the book table file (.tob) cannot be opened." \
  --data "$SHARE" verify --table=ru GOOD.EXP
# Usage errors: nothing runs, whatever the files.
expect 2 "" "kelvoran: verify needs at least one FILE
Try 'kelvoran --help'." --data "$SHARE" verify
expect 2 "" "kelvoran: GOOD.TXT is no EXP file: convert it with 'kelvoran convert'
Try 'kelvoran --help'." --data "$SHARE" verify GOOD.EXP GOOD.TXT
expect 2 "" "kelvoran: --check is no option of verify
Try 'kelvoran --help'." verify --check GOOD.EXP
# Without its reference files the run ends before any FILE.
expect 1 "" "kelvoran: The file messages.txt is missing in the program directory. It was looked for in $DIR/none only." \
  --data "$DIR/none" verify GOOD.EXP

if ((failures > 0)); then exit 1; fi
