# Walking the directory tree in a real terminal: the grid of a demo tree (a TXT file with an EXP
# file beside it in red), into a subdirectory and back up with "..", to the root directory and the
# home directory by the drive change, then Esc and J quit with status 0. Arguments: the binary
# and the share/ directory.
source "$(dirname "$0")/harness.sh" "$1" "$2"

mkdir "$RUN_DIR/more" "$E2E_DIR/home"
printf '$$$ Ge\r\n1 In the beginning.\r\n' >"$RUN_DIR/GENESIS.TXT"
printf '$$$ Ge 1:1\r\nIn the beginning.\r\n' >"$RUN_DIR/GENESIS.EXP"
printf '$$$ Ex\r\n1 These are the names.\r\n' >"$RUN_DIR/more/EXODUS.TXT"
# The private tmux server starts with this environment, and the program with it.
HOME=$(realpath "$E2E_DIR/home")
export HOME

# The PathLine shows exactly this path (trailing blanks and the frame aside).
path_is() { screen | sed -n 6p | grep -qE "^║ $1 *║$"; }
wait_for_path() { poll "the path $1" path_is "$1"; }

open_grid
wait_for_path "$RUN_DIR"
screen_has "GENESIS.TXT" || fail "GENESIS.TXT is not in the grid"
# The cells of a TXT file with an EXP file are red: the last foreground colour set in front of
# the name is 31.
fg_before() {
  local line before sgr param params fg=""
  line=$(tmx capture-pane -p -e -t kelvoran | grep -F -- "$1" | head -1)
  before=${line%%"$1"*}
  while read -r sgr; do
    IFS=';' read -ra params <<<"${sgr:2:-1}"
    for param in "${params[@]}"; do
      if [[ $param =~ ^(3[0-7]|9[0-7]|39)$ ]]; then fg=$param; fi
    done
  done < <(grep -oE $'\e\\[[0-9;]*m' <<<"$before")
  echo "$fg"
}
[[ $(fg_before GENESIS.TXT) == 31 ]] || fail "GENESIS.TXT, which has an EXP file, is not shown in red"
[[ $(fg_before messages.txt) == 37 ]] || fail "messages.txt is not shown in light gray"

# Entries: "..", "more", then the files.
send "<Right><Enter>"
wait_for_path "$RUN_DIR/more"
wait_for "EXODUS.TXT"
send "<Enter>"
wait_for_path "$RUN_DIR"
wait_for "GENESIS.TXT"

send D
wait_for "$(message 6)"
send /
wait_for_path "/"
send D
wait_for "$(message 6)"
send "~"
wait_for_path "$HOME"

quit_program x
expect_terminal_restored
