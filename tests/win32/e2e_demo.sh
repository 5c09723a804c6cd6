# kelvoran.exe under wine in a terminal of 80x25, as a user runs it in the demo directory: the
# frame and the grid, a demo text converted and checked, its EXP file viewed, the program ended.
# The same keys then run the Linux build in a copy of the demo directory, and the files both
# leave must be the same bytes (the job log's directory and date lines apart). Arguments:
# kelvoran.exe, the share/ directory, the demo directory and the Linux build's kelvoran (the
# run is skipped without it).
LINUX_BIN=${4:-}
if [[ ! -x $LINUX_BIN ]]; then
  echo "no Linux build at '$LINUX_BIN' to compare with: skipped" >&2
  exit 77
fi
source "$(dirname "$0")/wine_harness.sh" "$1" "$2"
source "$(dirname "$0")/../e2e/job_checks.sh"
DEMO=$(realpath "$3")

# run_demo: the user's session in RUN_DIR with the binary E2E_BIN.
run_demo() {
  cp -r "$DEMO"/. "$RUN_DIR/"
  start
  wait_for "$(message 5)"
  screen | sed -n 2p | grep -q '^/═*\\$' || fail "the frame's top row is not drawn"
  send x
  wait_for "$(message 1)"
  for name in .. more GENESIS.TXT RUTH.LIS notes.rtf psalm.exp; do
    screen_has "$name" || fail "$name is not in the grid"
  done
  # "..", the directory "more", then GENESIS.TXT.
  send "<Right><Right><Enter>"
  wait_for "$(message 58)"
  send y
  wait_for "$(message 55)"
  send k
  wait_for "$(message 91)"
  send n
  wait_for "$(message 1)"
  send "<Right><Right>v"
  wait_for "GENESIS.EXP"
  wait_for '$$$ Ge 1:1'
  send "<Esc>"
  wait_for "$(message 1)"
  quit_program
  tmx kill-session -t kelvoran
  rm -f "$E2E_DIR/status"
}

run_demo
screen_path=$(sed -n 4p "$RUN_DIR/GENESIS.LOG" | tr -d '\r')
[[ $screen_path == *'Z:\'*'\' ]] || fail "the job log's directory line is no Windows path: $screen_path"
mv "$RUN_DIR" "$E2E_DIR/windows"
mkdir "$RUN_DIR"
cp "$E2E_DIR/windows/messages.txt" "$RUN_DIR/"

E2E_BIN=$(realpath "$LINUX_BIN")
run_demo
for name in GENESIS.EXP GENESIS.SAV; do
  cmp -s "$E2E_DIR/windows/$name" "$RUN_DIR/$name" || fail "$name differs from the Linux build's"
done
# The job logs name their directory and the time of the run on lines 4 and 5.
diff <(sed '4,5d' "$E2E_DIR/windows/GENESIS.LOG") <(sed '4,5d' "$RUN_DIR/GENESIS.LOG") >&2 ||
  fail "GENESIS.LOG differs from the Linux build's"
diff <(cd "$E2E_DIR/windows" && ls) <(cd "$RUN_DIR" && ls) >&2 ||
  fail "the two runs left different files"
echo "kelvoran.exe under wine left the files the Linux build leaves"
