#!/usr/bin/env bash
# Fuzzes every target (or those named) for the given number of seconds, all targets at once, with
# clang's libFuzzer under the address and undefined behaviour sanitizers. Not part of CI: CI
# replays the committed corpora. New inputs go to build/fuzz/corpus/<target>, each target's
# output to build/fuzz/<target>.log; a crash leaves its input as build/fuzz/<target>-crash-*
# (copy it into tests/fuzz/corpus/<target> with the fix and its test).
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
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null
# The targets write and sync small files for every input: a memory file system is much faster.
if [ -d /dev/shm ] && [ -z "${TMPDIR:-}" ]; then export TMPDIR=/dev/shm; fi
pids=()
for t in "${targets[@]}"; do
  # Absolute paths: the targets work in a directory of their own.
  mkdir -p "build/fuzz/corpus/$t"
  (cd build/fuzz && exec "./tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 \
      -artifact_prefix="$PWD/$t-" "$PWD/corpus/$t" "$PWD/../../tests/fuzz/corpus/$t" \
      >"$t.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
  echo "== ${targets[$i]}"
  grep -E "^Done|ERROR|SUMMARY|Test unit written|==[0-9]+==" "build/fuzz/${targets[$i]}.log" | tail -n 5 || true
done
exit $status
