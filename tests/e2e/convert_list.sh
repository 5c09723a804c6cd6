# Converting a list file in a real terminal: Enter on the list, J to the check question, a key at
# the end notice, N to the offer of the log. The listed sources become one EXP file, checked,
# with its backup and the job log of the case folder. Arguments: the binary, the share/
# directory and a case folder holding BIBLE.LIS, its sources and its expected/ files.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"
CASE=$(realpath "$3")

cp "$CASE/BIBLE.LIS" "$CASE/GEN.TXT" "$CASE/EXO.TXT" "$RUN_DIR/"

open_grid
# Entries: "..", BIBLE.LIS, EXO.TXT, GEN.TXT, messages.txt.
send "<Right><Enter>"
wait_for "$(message 58)"
send J
wait_for "$(message 55)"
screen_has "BIBLE.LOG" || fail "the end notice does not name BIBLE.LOG"
send k
wait_for "BIBLE.EXP$(message 40)"
send n
wait_for "$(message 1)"

same_file BIBLE.EXP "$CASE/expected/BIBLE.EXP"
same_file BIBLE.SAV "$CASE/expected/BIBLE.SAV"
same_log BIBLE.LOG "$CASE/expected/BIBLE.LOG"
no_stray_files BIBLE.LOW BIBLE.LOH
quit_program
