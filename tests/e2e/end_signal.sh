# A signal while the program waits gives the terminal back and ends it with 128 + the signal's
# number. Ctrl-C is typed as a user would; TERM and HUP are sent with kill. Arguments: the
# binary, the share/ directory, the signal's name (INT, TERM, HUP or QUIT).
source "$(dirname "$0")/harness.sh" "$1" "$2"

start
wait_for "$(message 5)"
if [[ $3 == INT ]]; then send "<C-c>"; else signal "$3"; fi

expect_status $((128 + $(kill -l "$3")))
expect_terminal_restored
