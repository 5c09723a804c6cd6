# A UTF-8 text as a Linux or Windows editor saves it (a byte order mark, line feeds alone, curly
# quotes and umlauts) in a real terminal: Enter converts it and J checks it; the EXP file has
# CR LF line ends and no mark, and V shows the verses with their characters readable. Arguments:
# the binary and the share/ directory.
source "$(dirname "$0")/harness.sh" "$1" "$2"
source "$(dirname "$0")/job_checks.sh"

printf '\357\273\277$$$ Ge\n1 In the beginning was God\342\200\231s word.\n' >"$RUN_DIR/GEN.TXT"
printf '2 And M\303\274ller said, \342\200\234Let there be light\342\200\235.\n' >>"$RUN_DIR/GEN.TXT"

open_grid
# ".." comes first, the text second.
send "<Right><Enter>"
wait_for "$(message 58)"
send J
# The check's notice of its log comes when it changed or warned about anything.
if [[ $(wait_for_any "$(message 55)" "$(message 91)") == "$(message 55)" ]]; then
  send k
  wait_for "$(message 91)"
fi
send n
wait_for "$(message 1)"

grep -q $'^\$\$\$ Ge 1:2\r$' "$RUN_DIR/GEN.EXP" || fail "GEN.EXP lacks the reference line of verse 2"
cmp -s "$RUN_DIR/GEN.SAV" <(printf '$$$ Ge 1:1\r\nIn the beginning was God\342\200\231s word.\r\n$$$ Ge 1:2\r\nAnd M\303\274ller said, \342\200\234Let there be light\342\200\235.\r\n') ||
  fail "the checked file's backup is not the converted text"

send "<Right>V"
wait_for "$(message 45)"
wait_for "In the beginning was God’s word."
send v
wait_for "And Müller said, “Let there be light”."
send "<Esc>"
wait_for "$(message 1)"
quit_program
