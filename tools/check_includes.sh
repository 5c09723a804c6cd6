#!/usr/bin/env bash
# The include graph of the program's folders: calls point one way. The folders stand in the
# order platform < core < data < convert < check < view < browser < app, and no file includes a
# folder above its own; besides, platform/ includes nothing of the program, browser/ is included
# only by app/, and app/ only by main.cpp. The tests are exempt. Prints each include that breaks
# a rule and fails if there is one.
# Usage: tools/check_includes.sh [SOURCE_DIR]   (default: src)
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-src}

order=(platform core data convert check view browser app)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

faults=0
fault() {
  echo "$1:$2: includes \"$3\": $4" >&2
  faults=$((faults + 1))
}

while IFS= read -r file; do
  rel=${file#"$root"/}
  folder=${rel%%/*}
  [[ $rel == */* ]] || folder=main
  while IFS=: read -r line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
    to=${target%%/*}
    [[ $target == */* && -n ${rank[$to]+x} ]] || continue
    if [[ $folder == platform && $to != platform ]]; then
      fault "$file" "$line" "$target" "platform/ includes nothing of the program"
    elif [[ $to == browser && $folder != browser && $folder != app ]]; then
      fault "$file" "$line" "$target" "only app/ uses browser/"
    elif [[ $to == app && $folder != app && $folder != main ]]; then
      fault "$file" "$line" "$target" "only main.cpp uses app/"
    elif [[ $folder != main && ${rank[$to]} -gt ${rank[$folder]:-0} ]]; then
      fault "$file" "$line" "$target" "$folder/ stands below $to/"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [[ $faults -gt 0 ]]; then
  echo "include check: $faults include(s) against the order of the folders" >&2
  exit 1
fi
