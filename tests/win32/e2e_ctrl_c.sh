# Ctrl-C in kelvoran.exe under wine while the grid waits for a key: the console's control
# handler gives the user's screen buffer back and ends the program with status 130, as SIGINT
# does on POSIX, leaving no file of its own. Arguments: kelvoran.exe and the share/ directory.
source "$(dirname "$0")/wine_harness.sh" "$1" "$2"

start
wait_for "$(message 5)"
send x
wait_for "$(message 1)"
send "<C-c>"
expect_status 130
screen_has "$(message 1)" && fail "the program's screen buffer is still shown"
ls -a "$RUN_DIR" | grep -q '^\.kelvoran-' && fail "a temporary file was left behind"
echo "Ctrl-C ended kelvoran.exe with status 130 and gave the console back"
