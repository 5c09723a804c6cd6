# Checks shared by the e2e job runs: sourced after harness.sh. They compare a job's files with a
# case folder's expected/ files: EXP files byte for byte, job logs byte for byte but for the date
# line, which the real clock writes.

# same_file NAME EXPECTED: the run directory's NAME holds exactly the file EXPECTED.
same_file() {
  [[ -f $RUN_DIR/$1 ]] || fail "$1 was not made"
  cmp -s "$RUN_DIR/$1" "$2" || fail "$1 is not as expected ($(cmp "$RUN_DIR/$1" "$2" 2>&1))"
}

# same_log NAME EXPECTED: the job log NAME is EXPECTED with @DIR@ standing for the run
# directory; its date line (the fifth) only has to carry its label.
same_log() {
  local dir
  dir=$(realpath "$RUN_DIR")
  [[ -f $RUN_DIR/$1 ]] || fail "$1 was not made"
  sed -n 5p "$RUN_DIR/$1" | grep -qF -- "$(message 68)" || fail "$1 has no date line"
  diff <(sed "5d; s|@DIR@|$dir|" "$2") <(sed 5d "$RUN_DIR/$1") >&2 ||
    fail "$1 is not the expected job log"
}

# no_stray_files NAME...: none of the named files, nor a temporary file, is left behind.
no_stray_files() {
  local name
  for name in "$@"; do
    [[ ! -e $RUN_DIR/$name ]] || fail "$name was left behind"
  done
  [[ -z $(find "$RUN_DIR" -maxdepth 1 -name '.kelvoran-*') ]] ||
    fail "a temporary file was left behind: $(ls -a "$RUN_DIR")"
}
