#!/usr/bin/env bash
# Builds the benchmark in Release and runs it; the first argument names the directory for its
# scratch files (default /tmp), names behind it pick measurements (default all).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target kelvoran_bench -j 4 >/dev/null
exec build/release/bench/kelvoran_bench "$@"
