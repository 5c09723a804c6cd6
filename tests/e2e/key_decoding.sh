# The keys of a real terminal as the DOS key stream: each key is typed, and the key test program
# must show the bytes it becomes on the key's numbered line; a too-small window takes no keys.
# Arguments: the key test program, the share/ directory, TERM (optional).
source "$(dirname "$0")/harness.sh" "$1" "$2"

start "${3:-}"
wait_for "Press keys, q ends."
# Each key waits for its line before the next is typed, so an Esc never meets the next key
# within the Esc delay. A key without bytes (a character CP437 lacks) must leave no line: the
# next key's line then carries the same number.
count=1
while read -r key bytes; do
  send "$key"
  if [[ -n $bytes ]]; then
    wait_for "key $count: $bytes"
    count=$((count + 1))
  fi
done <<'KEYS'
<Up> 0 72
<Down> 0 80
<Left> 0 75
<Right> 0 77
<Home> 0 71
<End> 0 79
<PgUp> 0 73
<PgDn> 0 81
<Ins> 0 82
<Del> 0 83
<F1> 0 59
<F10> 0 68
<Enter> 13
<KPEnter> 13
<KP5> 53
<Esc> 27
<Bksp> 8
<Tab> 9
a 97
H 72
ä 132
€
<Space> 32
<F11> 0 133
<F12> 0 134
<M-x> 0 255
<C-Up> 0 255
<C-Space> 0 255
KEYS

# Below 80x25 a notice asks for a larger window and keys are not taken; a resize back redraws.
tmx resize-window -t kelvoran -x 70 -y 20
wait_for "Please make this window at least 80 columns wide and 25 rows high."
# Narrower than the notice: it wraps at the window's width, nothing of it cut.
tmx resize-window -t kelvoran -x 30 -y 8
wait_for "least 80 columns wide and 25"
screen_has "rows high." || fail "the notice is cut at 30 columns"
send z
tmx resize-window -t kelvoran -x 80 -y 25
wait_for "key $((count - 1)): 0 255"
send y
wait_for "key $count: 121"

send q
expect_status 0
expect_terminal_restored
