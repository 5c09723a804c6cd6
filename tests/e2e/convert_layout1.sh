# Converting a layout #1 text in a real terminal, as a user does: Enter on the file in the grid,
# N to the check question, a key at the end notice, N to the offer of the log; the EXP file and
# the job log then stand beside the text, the EXP file as the case folder expects it, and the
# grid shows the text in red. Arguments: the binary, the share/ directory and a case folder
# holding GEN.TXT and expected/GEN.EXP.
source "$(dirname "$0")/harness.sh" "$1" "$2"
CASE=$(realpath "$3")

cp "$CASE/GEN.TXT" "$RUN_DIR/"

open_grid
screen_has "GEN.TXT" || fail "GEN.TXT is not in the grid"
# ".." comes first, the text second.
send "<Right><Enter>"
wait_for "$(message 58)"
send n
wait_for "$(message 55)"
screen_has "GEN.LOG" || fail "the end notice does not name GEN.LOG"
send k
wait_for "$(message 91)"
screen_has "GEN.EXP$(message 40)" || fail "the report does not name GEN.EXP"
send n
wait_for "$(message 1)"

cmp -s "$RUN_DIR/GEN.EXP" "$CASE/expected/GEN.EXP" || fail "GEN.EXP is not the expected EXP file"
summary="2$(message 56)"
grep -qF -- "$summary" "$RUN_DIR/GEN.LOG" || fail "GEN.LOG lacks the summary line \"$summary\""
for stray in GEN.LOW GEN.LOH; do
  [[ ! -e $RUN_DIR/$stray ]] || fail "$stray was left behind"
done

quit_program
