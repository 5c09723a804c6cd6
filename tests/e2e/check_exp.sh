# Checking an EXP file in a real terminal: Enter on the file, J to the check question, a key at
# the end notice of the warnings, N to the offer of the log. The repaired text stands under the
# EXP name, the text as it was in the SAV backup (an earlier backup replaced), and the job log
# holds the warnings and changes. Arguments: the binary, the share/ directory and a case folder
# holding GEN.EXP, an earlier GEN.SAV and their expected/ files.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"
CASE=$(realpath "$3")

cp "$CASE/GEN.EXP" "$CASE/GEN.SAV" "$RUN_DIR/"

open_grid
# Entries: "..", GEN.EXP, messages.txt.
send "<Right><Enter>"
wait_for "$(message 58)"
send J
wait_for "$(message 55)"
screen_has "GEN.LOG" || fail "the end notice does not name GEN.LOG"
send k
wait_for "GEN.EXP$(message 40)"
send n
wait_for "$(message 1)"

same_file GEN.EXP "$CASE/expected/GEN.EXP"
same_file GEN.SAV "$CASE/expected/GEN.SAV"
same_log GEN.LOG "$CASE/expected/GEN.LOG"
no_stray_files GEN.LOW GEN.LOH test.exp
quit_program
