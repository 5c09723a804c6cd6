#!/usr/bin/env bash
# Builds the program and starts it in the demo directory, which holds the reference files and
# a few small sample texts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
cd demo
exec ../build/release/kelvoran
