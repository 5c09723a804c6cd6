# The e2e harness: runs the real kelvoran binary in a detached tmux session of 80x25 on a private
# server, in a temporary directory that holds the reference files, as a user would run it.
# A test sources it with the binary and the share/ directory as its arguments, then calls
# start (or open_grid), wait_for, send, status (or quit_program) and the checks below. No tty of its own is needed: tmux gives
# the program its terminal. Everything it made goes away on exit, the tmux server included.

set -euo pipefail

if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: the e2e runs are skipped" >&2
  exit 77
fi

E2E_BIN=$(realpath "$1")
E2E_SHARE=$(realpath "$2")
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-e2e.XXXXXX")
E2E_SERVER="kelvoran-e2e-$$-${RANDOM}"
RUN_DIR="$E2E_DIR/run"
unset TMUX

e2e_cleanup() {
  tmux -L "$E2E_SERVER" kill-server 2>/dev/null || true
  # A killed server leaves its socket behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SERVER"
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

mkdir "$RUN_DIR"
cp "$E2E_SHARE/messages.txt" "$E2E_SHARE/orphd.str" "$E2E_SHARE/bible.tob" \
  "$E2E_SHARE/bible.tov" "$RUN_DIR/"

tmx() { tmux -L "$E2E_SERVER" "$@"; }

screen() { tmx capture-pane -p -t kelvoran; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  echo "--- stderr of the program ---" >&2
  cat "$E2E_DIR/stderr" >&2 2>/dev/null || true
  exit 1
}

# The text of message N as the run directory's messages.txt holds it (line 2 of record N),
# without its line end and trailing blanks, as the screen shows it.
message() {
  sed -n "$(($1 * 2))p" "$RUN_DIR/messages.txt" | tr -d '\r' | iconv -f CP437 -t UTF-8 |
    sed 's/[[:space:]]*$//'
}

# start [TERM]: runs the program in the run directory, under the terminal type tmux gives its
# panes unless TERM is named (a type whose keys differ from tmux's is the user's mismatch, not
# the program's). The program's pid goes to "pid", its exit status to "status" once it has ended;
# the pane then stays open, so the screen it left behind can still be read. E2E_ARGS, when set,
# holds the program's arguments (words without blanks or quotes).
start() {
  local term=${1:+TERM=$1}
  # The runner shares the program's process group, so a typed Ctrl-C reaches it too; its trap
  # keeps it alive to record the status, and is reset to the default in the program.
  cat >"$E2E_DIR/run.sh" <<EOF
trap : INT
cd "$RUN_DIR"
stty -g >"$E2E_DIR/modes.before"
$term LC_ALL=C.UTF-8 sh -c 'echo \$\$ > "$E2E_DIR/pid"; exec "$E2E_BIN" ${E2E_ARGS:-}' 2>"$E2E_DIR/stderr"
code=\$?
stty -g >"$E2E_DIR/modes.after"
echo \$code >"$E2E_DIR/status.part" && mv "$E2E_DIR/status.part" "$E2E_DIR/status"
exec sleep 3600
EOF
  tmx -f /dev/null new-session -d -s kelvoran -x 80 -y 25 "sh '$E2E_DIR/run.sh'"
}

# Polls until a condition holds; gives up after the timeout with a screen dump.
poll() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.05
  done
}

screen_has() { screen | grep -qF -- "$1"; }

# wait_for TEXT: until TEXT stands on the screen.
wait_for() {
  [[ -n $1 ]] || fail "wait_for was given an empty text"
  poll "\"$1\"" screen_has "$1"
}

# wait_for_any TEXT...: until one of the texts stands on the screen; prints the one found.
wait_for_any() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) text shown
  while :; do
    shown=$(screen)
    for text in "$@"; do
      if grep -qF -- "$text" <<<"$shown"; then
        echo "$text"
        return
      fi
    done
    ((SECONDS < deadline)) || fail "timed out waiting for one of: $*"
    sleep 0.05
  done
}

# send KEYS: keys in the key-script notation: printable characters as they are, and <Enter>
# <Esc> <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn> <Ins> <Del> <F1>...<F10> <Bksp>
# <Tab> <Space> <lt>; also tmux's names for other keys, as <F12>, <C-c>, <M-x>, <KPEnter>.
send() {
  local keys=$1 key
  while [[ -n $keys ]]; do
    if [[ $keys =~ ^\<([A-Za-z0-9-]+)\> ]]; then
      case ${BASH_REMATCH[1]} in
        Enter) key=Enter ;; Esc) key=Escape ;; Up | Down | Left | Right | Home | End) key=${BASH_REMATCH[1]} ;;
        PgUp) key=PPage ;; PgDn) key=NPage ;; Ins) key=IC ;; Del) key=DC ;; Bksp) key=BSpace ;;
        Tab) key=Tab ;; Space) key=Space ;; lt) key='<' ;;
        F[1-9] | F1[0-2] | [CM]-* | KP*) key=${BASH_REMATCH[1]} ;;
        *) fail "unknown key <${BASH_REMATCH[1]}> in the key script" ;;
      esac
      tmx send-keys -t kelvoran "$key"
      keys=${keys:${#BASH_REMATCH[0]}}
    else
      tmx send-keys -t kelvoran -l -- "${keys:0:1}"
      keys=${keys:1}
    fi
  done
}

has_ended() { [[ -f $E2E_DIR/status ]]; }

# status: waits until the program has ended and prints its exit status.
status() {
  poll "the program to end" has_ended
  cat "$E2E_DIR/status"
}

expect_status() {
  local actual
  actual=$(status)
  [[ $actual == "$1" ]] || fail "exit status $actual, expected $1"
}

# The program has given the terminal back: the normal screen, a visible cursor, the keypad in its
# normal mode and the terminal's modes (echo, line input) as they were before the start.
expect_terminal_restored() {
  local flags
  flags=$(tmx display -p -t kelvoran '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag} #{keypad_flag}')
  [[ $flags == "0 1 0 0" ]] ||
    fail "the terminal is not restored (alternate screen, cursor, cursor keys, keypad: $flags)"
  cmp -s "$E2E_DIR/modes.before" "$E2E_DIR/modes.after" ||
    fail "the terminal's modes differ from before the start"
}

# open_grid: from the start to the file grid, a key given to the intro notice.
open_grid() {
  start
  wait_for "$(message 5)"
  send x
  wait_for "$(message 1)"
}

# quit_program [KEY]: Esc and J in the grid, KEY (a blank unless named) at the farewell, status 0.
quit_program() {
  send "<Esc>"
  wait_for "$(message 49)"
  send J
  wait_for "$(message 51)"
  send "${1:-<Space>}"
  expect_status 0
}

# signal NAME: sends the signal to the running program.
signal() { kill -s "$1" "$(cat "$E2E_DIR/pid")"; }
