# Ctrl-Z and fg, as a user of a shell with job control does them: the program stops with the
# terminal given back and, once continued, takes the very next key as it was typed, an arrow
# key too. Arguments: the key test program and the share/ directory.
source "$(dirname "$0")/harness.sh" "$1" "$2"

# An interactive shell in the pane, whose job control stops and continues the program.
tmx -f /dev/null new-session -d -s kelvoran -x 80 -y 25 \
  "env -i PATH=$PATH HOME=$E2E_DIR TERM=xterm PS1='ready\$ ' bash --norc --noprofile -i"
wait_for 'ready$'
send "LC_ALL=C.UTF-8 $E2E_BIN<Enter>"
wait_for "Press keys, q ends."
send "<Right>"
wait_for "key 1: 0 77"
send "<C-z>"
wait_for "Stopped"
send "fg<Enter>"
wait_for "key 1: 0 77"
send "<Right>"
wait_for_any "key 2: 0 77" "key 2: 0 255" | grep -qF "key 2: 0 77" ||
  fail "the first key after fg did not arrive as it was typed"
send "q"
wait_for 'ready$'
