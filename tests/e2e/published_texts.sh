# What the runs on Debian's published World English Bible (bibledit-data: 83 USFM files, each
# behind a licence) share, sourced by them with their two arguments, the binary and the share/
# directory: the run is skipped without the package, works in a directory of its own, counts its
# failures, and can join the WEB into one EXP file and list verify's findings by chapter.
set -euo pipefail

BIN=$(realpath "$1")
SHARE=$(realpath "$2")
WEB=/usr/share/bibledit/demo
compgen -G "$WEB/*.usfm" >/dev/null || { echo "no $WEB/*.usfm: bibledit-data is not installed"; exit 77; }
DIR=$(mktemp -d "${TMPDIR:-/tmp}/kelvoran-web.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
cd "$DIR"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# same WHAT ACTUAL EXPECTED
same() { [[ $2 == "$3" ]] || fail "$1: got '$2', wanted '$3'"; }

# joinWeb OUT.EXP: the 83 files joined with convert --into, its output left in out.txt and err.txt.
joinWeb() {
  "$BIN" --data "$SHARE" convert --into "$1" "$WEB"/*.usfm >out.txt 2>err.txt || fail "convert: status $?"
}

# findingsByChapter REPORT: verify's findings counted by chapter and kind, its other lines as they
# are, in a stable order.
findingsByChapter() {
  sed -E 's/^[^:]+\.EXP:[0-9]+: ([^ ]+ [0-9]+):[0-9]+: (.*)$/\1 \2/; s/, which has [0-9]+ verses?//' \
    "$1" | sort | uniq -c | sort -k2 | sed 's/^ *//'
}

# The end of a run: its status tells whether every check passed.
finish() {
  [[ $failures == 0 ]] || exit 1
  echo "$1: all checks passed"
}
