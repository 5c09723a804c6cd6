#!/usr/bin/env bash
# Fuzzes every target (or those named) for the given number of seconds each, with clang's
# libFuzzer under the address and undefined behaviour sanitizers. Not part of CI: CI replays the
# committed corpora. New inputs go to build/fuzz/corpus/<target>; a crash leaves its input in
# build/fuzz/ (copy it into tests/fuzz/corpus/<target> with the fix and its test).
# Usage: tools/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?seconds per target}
shift
cmake --preset fuzz >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n '/^set(fuzz_targets/,/^)/p' tests/fuzz/CMakeLists.txt | sed '1d;$d' | tr -d ' ')
fi
for t in "${targets[@]}"; do
  cmake --build --preset fuzz --target "fuzz_$t" -j "$(nproc)" >/dev/null
  # Absolute paths: the targets work in a directory of their own.
  mkdir -p "build/fuzz/corpus/$t"
  (cd build/fuzz && "./tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 \
      "$PWD/corpus/$t" "$PWD/../../tests/fuzz/corpus/$t" 2>&1 | tail -n 3)
done
