# kelvoran DIR: the interactive program starts in DIR, which the path line names and whose
# files the grid shows (the reference files from --data: DIR holds none). Arguments: the binary and
# the share/ directory.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"

mkdir "$RUN_DIR/texts"
printf '$$$ Ge\r\n1 In the beginning.\r\n' >"$RUN_DIR/texts/ONLYHERE.TXT"
E2E_ARGS="--data $E2E_SHARE texts"
start
wait_for "$(message 4)"
send x
wait_for "$(message 1)"
wait_for " $RUN_DIR/texts"
wait_for "ONLYHERE.TXT"
quit_program
expect_terminal_restored
