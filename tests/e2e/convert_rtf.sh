# Converting an RTF document in a real terminal: Enter on the document, N to the offer of the
# log. The EXP file with its index and the job log are the case folder's, and no temporary
# file is left. Arguments: the binary, the share/ directory and a case folder holding
# GENESIS.RTF and its expected/ files.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"
CASE=$(realpath "$3")

cp "$CASE/GENESIS.RTF" "$RUN_DIR/"

open_grid
# Entries: "..", GENESIS.RTF, messages.txt.
send "<Right><Enter>"
wait_for "GENESIS.EXP$(message 40)"
wait_for "$(message 91)"
send n
wait_for "$(message 1)"

same_file GENESIS.EXP "$CASE/expected/GENESIS.EXP"
same_log GENESIS.LOG "$CASE/expected/GENESIS.LOG"
no_stray_files GENESIS.LOW GENESIS.LOH exptemp.tmp
quit_program
