#!/usr/bin/env bash
# Builds the benchmark in Release and runs it; an argument names the directory for its scratch
# files (default /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target kelvoran_bench -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
exec build/release/bench/kelvoran_bench "$@"
