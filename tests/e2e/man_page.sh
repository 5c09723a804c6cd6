# The man page: groff finds nothing to warn about, and the page names every command, option
# and exit status that --help names. Arguments: the binary and the man page.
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
[ -z "$missing" ] || { echo "FAIL: the man page does not name:$missing" >&2; exit 1; }
echo "ok"
