#!/usr/bin/env bash
# Builds the program (nothing but its binary) and starts it in the demo directory of sample
# texts, with the reference files of share/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target kelvoran >/dev/null
exec build/release/kelvoran --data share demo
