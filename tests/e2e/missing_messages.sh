# A start without messages.txt: the missing-file screen names it, and a key ends the program with
# status 0, the screen left standing. Arguments: the binary and the share/ directory.
source "$(dirname "$0")/harness.sh" "$1" "$2"

rm "$RUN_DIR/messages.txt"
start
wait_for " The file messages.txt is missing in the program directory"
wait_for " Press any key"
send "<Enter>"

expect_status 0
expect_terminal_restored
screen_has " The file messages.txt is missing in the program directory" ||
  fail "the missing-file screen is gone after the end"
