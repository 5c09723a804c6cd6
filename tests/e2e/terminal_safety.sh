# Escape sequences and control bytes that files bring in never reach the terminal as such: an
# EXP file shown by the EXP viewer, a job log shown by the log viewer and file names in the grid
# and the name of a directory on the PathLine hold a title change, a screen clear, a colour
# change, a lone carriage return and a C1 control introducer; every byte the program writes to
# the terminal is captured and searched for them, while the screen shows them as glyphs.
# Arguments: the binary and the share/ directory.
source "$(dirname "$0")/harness.sh" "$1" "$2"

printf '$$$ Ge\r\n1 In the beginning\r\n' >"$RUN_DIR/EVIL.TXT"
printf '$$$ Ge 1:1\r\nTITLE\e]2;INJECTED\aA1\r\nB1\e[2JB2\r\nC1\rC2\r\nD1\x9b31mD2\r\n' \
  >"$RUN_DIR/EVIL.EXP"
printf '$$$ Ge 1:2\r\nE1\e[31mE2\r\n' >>"$RUN_DIR/EVIL.EXP"
printf 'LOG1\e]2;INJECTED\aL2\r\nM1\e[2JM2\r\nN1\rN2\r\nO1\x9b31mO2\r\n' >"$RUN_DIR/EVIL.LOG"
: >"$RUN_DIR/"$'\e]2;PWN\a.txt'
: >"$RUN_DIR/"$'P\e[2JQ.txt'
mkdir "$RUN_DIR/"$'\e]0;DIRINJ\a'
capture=$E2E_DIR/terminal.bytes

start
tmx pipe-pane -o -t kelvoran "cat >> '$capture'"
wait_for "$(message 5)"
send x
wait_for "$(message 1)"
wait_for "PWN"
# Entries: the DIRINJ directory (its escape byte sorts in front of ".."), "..", then the files:
# the PWN name (sorted first for the same reason), EVIL.EXP, EVIL.TXT, ...
send "<Right><Right><Right><Right>V"
wait_for "TITLE"
wait_for "INJECTED"
send v
wait_for "E2"
send "<Esc>"
wait_for "$(message 1)"
send "<Right><Right><Right><Right>L"
wait_for "LOG1"
send "<Esc>"
wait_for "$(message 1)"
send "<Enter>"
path_has() { screen | sed -n 6p | grep -qF -- "$1"; }
poll "the DIRINJ directory on the PathLine" path_has DIRINJ
quit_program x
expect_terminal_restored

captured_has() { LC_ALL=C grep -qaF -- "$1" "$capture"; }
poll "the farewell in the captured bytes" captured_has "tschuess"
captured_has "INJECTED" || fail "the capture of the terminal's bytes holds no viewer text"
for injected in $'\e]' $'\a' $'B1\e[2J' $'M1\e[2J' $'P\e[2JQ' $'E1\e[31m' $'C1\rC2' $'N1\rN2' \
  $'D1\x9b' $'O1\x9b'; do
  if captured_has "$injected"; then
    fail "the terminal was sent a sequence from a file: $(printf '%q' "$injected")"
  fi
done
title=$(tmx display -p -t kelvoran '#{pane_title}')
[[ $title != *INJECTED* && $title != *PWN* && $title != *DIRINJ* ]] ||
  fail "a file set the terminal's title: $title"
