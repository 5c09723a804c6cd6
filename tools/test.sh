#!/usr/bin/env bash
# Builds and runs every test: once with warnings as errors, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Windows build's tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
for preset in ci asan win64; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
