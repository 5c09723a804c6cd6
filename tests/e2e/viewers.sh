# Both viewers from the grid in a real terminal. V on an EXP file: the opening verse, v to the
# next verse, c to the next chapter, b to the next book, u back one step, Esc to the grid. L on
# it: the job log's first page of 15 lines, PgDn to the second, the closing notice; L again and
# Esc at the page break ends without that notice. Arguments: the binary, the share/ directory
# and a case folder whose expected/ holds BIBLE.EXP (Ge 1:1-3, 2:1-2, Ex 1:5 on) and BIBLE.LOG.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"
CASE=$(realpath "$3")

cp "$CASE/expected/BIBLE.EXP" "$CASE/expected/BIBLE.LOG" "$RUN_DIR/"

# The WorkArea (screen rows 8 to 23) holds a row with the first text directly above one with
# the second.
rows_in_order() {
  screen | sed -n 8,23p | grep -A1 -F -- "$1" | grep -qF -- "$2"
}

open_grid
# Entries: "..", BIBLE.EXP, messages.txt.
send "<Right>V"
wait_for "$(message 45)"
wait_for "$(message 46)"
poll "the opening verse" rows_in_order "BIBLE.EXP" '$$$ Ge 1:1'
! screen_has '$$$ Ge 1:2' || fail "the opening portion goes beyond the first verse"
send v
poll "the next verse" rows_in_order '$$$ Ge 1:2' "And the earth was without form"
send c
poll "the next chapter" rows_in_order '$$$ Ge 2:1' "These are the generations"
send b
poll "the next book" rows_in_order '$$$ Ex  1:5' "Five"
send u
poll "the step back" rows_in_order "$(message 30)" '$$$ Ge 2:1'
send "<Esc>"
wait_for "$(message 1)"

send "<Right>L"
wait_for "$(message 90)"
screen_has "BIBLE.LOG" || fail "the log viewer does not name BIBLE.LOG"
wait_for "1: GEN.TXT"
wait_for "$(message 85)"
! screen_has "$(message 56)" || fail "the first page holds more than 15 lines"
send "<PgDn>"
wait_for "$(message 89)"
wait_for "$(message 47)"
! screen_has "1: GEN.TXT" || fail "the second page still shows the first"
send k
wait_for "$(message 1)"

send "<Right>L"
wait_for "1: GEN.TXT"
send "<Esc>"
wait_for "$(message 1)"
! screen_has "$(message 47)" || fail "Esc at the page break showed the closing notice"
quit_program
