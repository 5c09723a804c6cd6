# A resize and an end signal in the middle of a running job: the check pass works on an EXP file
# whose lines keep the repair rules busy; the terminal shrinks below 80x25 (the program says so
# while it works) and grows back; then the terminal closes (SIGHUP) or the user types Ctrl-\
# (SIGQUIT). The program ends with status 128 + the signal's number and the terminal restored,
# its temporary files removed, the EXP file as it was and no backup made. Arguments: the binary,
# the share/ directory and the signal's name (HUP when none is given).
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"

# Every text line fills ten segments of the long line with closing braces that have no opening
# one: each brace rule walks back to the start of the line.
line=$(printf '}) }; }. %.0s' {1..251})
for ((verse = 1; verse <= 20000; verse++)); do
  printf '$$$ Ge 1:%d\r\n%s\r\n' "$verse" "$line"
done >"$RUN_DIR/BIG.EXP"
cp "$RUN_DIR/BIG.EXP" "$E2E_DIR/original"

temporaries() { find "$RUN_DIR" -maxdepth 1 -name '.kelvoran-*' | grep -q .; }
running() { ! has_ended && temporaries; }
size_notice() { screen_has "Please make this window at least 80 columns wide"; }
no_size_notice() { ! size_notice; }

open_grid
# Entries: "..", BIG.EXP, messages.txt.
send "<Right><Enter>"
wait_for "$(message 58)"
send J
poll "the check pass to start" running

tmx resize-window -t kelvoran -x 70 -y 20
poll "the notice of a window too small" size_notice
tmx resize-window -t kelvoran -x 80 -y 25
poll "the screen back at 80x25" no_size_notice
running || fail "the check pass ended before the signal: make BIG.EXP's lines longer"

sig=${3:-HUP}
signal "$sig"
expect_status $((128 + $(kill -l "$sig")))
expect_terminal_restored
! temporaries || fail "a temporary file is left: $(ls -a "$RUN_DIR")"
cmp -s "$RUN_DIR/BIG.EXP" "$E2E_DIR/original" || fail "BIG.EXP changed"
[[ ! -e $RUN_DIR/BIG.SAV ]] || fail "a backup was made by a check that did not end"
