# The command line of the real binary without a terminal: --help and --version, a usage error,
# the interactive program refused without a terminal or a directory, a batch with standard
# input closed and no TERM, and two batch runs at once in one directory. Arguments: the binary, the share/
# directory, and the case folder whose GEN.TXT the batch converts.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
CASE=$(realpath "$3")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-cli.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$WORK"/*.out "$WORK"/*.err; do
    [ -f "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
  done
  exit 1
}

# run NAME EXPECTED-STATUS ARGS...: the binary with stdin closed, stdout and stderr to NAME.*
run() {
  local name=$1 want=$2
  shift 2
  local status=0
  env -u TERM "$BIN" "$@" <&- >"$WORK/$name.out" 2>"$WORK/$name.err" || status=$?
  [ "$status" -eq "$want" ] || fail "kelvoran $*: status $status, expected $want"
}

# A job log without its date line and with its directory as @DIR@, as the case folders keep it.
log_as_kept() { grep -av 'Date, time' "$1" | sed "s#$2/#@DIR@/#"; }

# same_log KEPT-OR-ACTUAL ITS-DIR ACTUAL ITS-DIR
same_log() { diff <(log_as_kept "$1" "$2") <(log_as_kept "$3" "$4") >/dev/null; }

run version 0 --version
[ "$(cat "$WORK/version.out")" = "kelvoran 2.10.2" ] || fail "--version"
run help 0 --help
grep -q '^Usage:' "$WORK/help.out" || fail "--help shows no usage"
run help_short 0 -h
cmp -s "$WORK/help.out" "$WORK/help_short.out" || fail "-h differs from --help"

run usage 2 convert --bogus GEN.TXT
[ "$(sed -n 2p "$WORK/usage.err")" = "Try 'kelvoran --help'." ] || fail "usage error text"
[ "$(wc -l <"$WORK/usage.err")" -eq 2 ] || fail "a usage error takes two lines"
[ ! -s "$WORK/usage.out" ] || fail "a usage error writes to standard output"

run no_terminal 2
grep -qx ' kelvoran: the interactive program needs a terminal; see kelvoran --help' \
  "$WORK/no_terminal.err" || fail "the interactive program without a terminal"
# A word that is no directory is most likely a command mistyped: one line that names them.
commands='no such directory (the commands are convert, check, verify and proof; see kelvoran --help)'
run no_dir 2 "$WORK/nowhere"
[ "$(cat "$WORK/no_dir.err")" = "kelvoran: $WORK/nowhere: $commands" ] ||
  fail "a DIR that is not there"
(cd "$WORK" && run mistyped 2 conver)
[ "$(cat "$WORK/mistyped.err")" = "kelvoran: conver: $commands" ] || fail "a command mistyped"

# A batch with standard input closed and no TERM leaves the grid's files.
mkdir "$WORK/one"
cp "$CASE/GEN.TXT" "$WORK/one/"
(cd "$WORK/one" && run one 0 --data "$SHARE" convert GEN.TXT)
[ "$(cat "$WORK/one.out")" = "GEN.TXT: wrote GEN.EXP and GEN.LOG; not checked" ] ||
  fail "the report line"
cmp -s "$CASE/expected/GEN.EXP" "$WORK/one/GEN.EXP" || fail "GEN.EXP differs from the grid's"
same_log "$CASE/expected/GEN.LOG" @DIR@ "$WORK/one/GEN.LOG" "$WORK/one" ||
  fail "GEN.LOG differs from the grid's"

# Two runs at once in one directory, on sources long enough that they overlap, leave what
# each leaves alone.
make_text() {
  awk -v book="$1" 'BEGIN {
    print "$$$ " book "\r"
    for (c = 1; c <= 1000; c++) for (v = 1; v <= 40; v++)
      printf "%d In the beginning , of chapter %d {verse}. \r\n", v, c
  }'
}
for dir in together alone; do
  mkdir "$WORK/$dir"
  make_text Ge >"$WORK/$dir/FIRST.TXT"
  make_text Ex >"$WORK/$dir/SECOND.TXT"
done
(
  cd "$WORK/together"
  run first 0 --data "$SHARE" convert --check FIRST.TXT &
  first=$!
  run second 0 --data "$SHARE" convert --check SECOND.TXT &
  second=$!
  wait "$first" || exit 1
  wait "$second" || exit 1
) || fail "a parallel run failed"
(cd "$WORK/alone" && run alone 0 --data "$SHARE" convert --check FIRST.TXT SECOND.TXT)
[ "$(ls "$WORK/together" | sort | tr '\n' ' ')" = \
  "FIRST.EXP FIRST.LOG FIRST.SAV FIRST.TXT SECOND.EXP SECOND.LOG SECOND.SAV SECOND.TXT " ] ||
  fail "the parallel runs left: $(ls -A "$WORK/together")"
for f in FIRST.EXP FIRST.SAV SECOND.EXP SECOND.SAV; do
  cmp -s "$WORK/alone/$f" "$WORK/together/$f" || fail "$f differs after the parallel runs"
done
for f in FIRST.LOG SECOND.LOG; do
  same_log "$WORK/alone/$f" "$WORK/alone" "$WORK/together/$f" "$WORK/together" ||
    fail "$f differs after the parallel runs"
done

# A signal that ends a batch takes the job's temporary files with it: SIGTERM as soon as the
# job's new EXP file stands under its temporary name.
mkdir "$WORK/signal"
cd "$WORK/signal"
awk 'BEGIN {
  print "$$$ Ge\r"
  for (c = 1; c <= 6000; c++) for (v = 1; v <= 40; v++)
    printf "%d In the beginning , of chapter %d {verse}. \r\n", v, c
}' >BIG.TXT
"$BIN" --data "$SHARE" convert --check BIG.TXT <&- >"$WORK/signal.out" 2>"$WORK/signal.err" &
pid=$!
shopt -s dotglob nullglob
until temp=(.kelvoran-*) && ((${#temp[@]} > 0)); do
  kill -0 "$pid" 2>/dev/null || fail "the job ended before its temporary file was seen"
done
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "status $status after SIGTERM, expected 143"
left=(*)
[ "${left[*]}" = "BIG.TXT" ] || fail "left after SIGTERM: ${left[*]}"
echo "ok"
