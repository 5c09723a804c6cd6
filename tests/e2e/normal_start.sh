# A normal start in a real terminal: the title frame and the intro notice, a key leads on; when
# the file grid shows, Esc and J quit; a key at the farewell ends the program with status 0, and
# the farewell stays on the normal screen. Arguments: the binary, the share/ directory, and
# optionally TERM.
source "$(dirname "$0")/harness.sh" "$1" "$2"

start "${3:-}"
wait_for "Kelvoran"
wait_for "/$(printf '═%.0s' {1..78})\\"
wait_for "$(message 4)"
wait_for "$(message 5)"
send x

if [[ $(wait_for_any "$(message 1)" "$(message 51)") == "$(message 1)" ]]; then
  quit_program
else
  send "<Space>"
  expect_status 0
fi
expect_terminal_restored
for text in "$(message 51)" "$(message 54)" " Version number: V2.10.2" " und tschuess..."; do
  screen_has "$text" || fail "\"$text\" is not on the normal screen after the end"
done
