# Converting a layout #2 text in a real terminal: Enter on the text, O (the Old Testament) in the
# book menu, N to the check question, a key at the end notice that the short text brings, N to
# the offer of the log. The EXP file and the job log are the case folder's. Arguments: the
# binary, the share/ directory and a case folder holding GEN.TXT and its expected/ files.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"
CASE=$(realpath "$3")

cp "$CASE/GEN.TXT" "$RUN_DIR/"

open_grid
# Entries: "..", GEN.TXT, messages.txt.
send "<Right><Enter>"
wait_for "$(message 14)"
wait_for "$(message 15)"
send O
wait_for "$(message 58)"
send n
wait_for "$(message 55)"
screen_has "GEN.LOG" || fail "the end notice does not name GEN.LOG"
send k
wait_for "GEN.EXP$(message 40)"
wait_for "$(message 91)"
send n
wait_for "$(message 1)"

same_file GEN.EXP "$CASE/expected/GEN.EXP"
same_log GEN.LOG "$CASE/expected/GEN.LOG"
no_stray_files GEN.LOW GEN.LOH GEN.SAV
quit_program
