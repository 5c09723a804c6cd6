# The man page: groff finds nothing to warn about, the page names every command, option and
# exit status that --help names, and its section on text forms names each rule the program
# reads texts by. Arguments: the binary and the man page.
set -euo pipefail

BIN=$(realpath "$1")
PAGE=$(realpath "$2")
command -v groff >/dev/null || { echo "groff is not installed: skipped" >&2; exit 77; }

warnings=$(groff -ww -man -z "$PAGE" 2>&1) || { echo "groff failed: $warnings" >&2; exit 1; }
[ -z "$warnings" ] || { echo "FAIL: groff warns:" >&2; echo "$warnings" >&2; exit 1; }

help=$("$BIN" --help)
# The page's words as a reader sees them: roff's \- is a hyphen.
text=$(sed 's/\\-/-/g' "$PAGE")
missing=""
for word in $(grep -oE '(^|[^a-z-])--?[a-zA-Z]+' <<<"$help" | grep -oE -- '--?[a-zA-Z]+' | sort -u) \
  convert check verify proof; do
  grep -qF -- "$word" <<<"$text" || missing="$missing $word"
done
section=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$PAGE")
for status in $(sed -n '/^Exit status:/,/^$/p' <<<"$help" | grep -oE '^  [0-9]+' | tr -d ' '); do
  grep -qx ".B $status" <<<"$section" || missing="$missing status-$status"
done
forms=$(sed -n '/^\.SH TEXT FORMS/,/^\.SH /p' "$PAGE" | sed 's/\\-/-/g')
for rule in "Line ends" "byte order mark" "UTF-8 in the viewers" "UTF-16 refused" "without a mark"; do
  grep -qF -- "$rule" <<<"$forms" || missing="$missing text-forms:'$rule'"
done
[ -z "$missing" ] || { echo "FAIL: the man page does not name:$missing" >&2; exit 1; }
echo "ok"
