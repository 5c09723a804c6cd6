#!/usr/bin/env bash
# Builds the program and starts it in a fresh copy of the demo texts under build/demo/, beside
# the reference files of share/; the demo's jobs write their EXP and LOG files there, and the
# source tree stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target kelvoran >/dev/null
stage=build/demo
rm -rf "$stage"
mkdir -p "$stage"
cp -R demo/. "$stage/"
cp share/messages.txt share/orphd.str share/bible.tob share/bible.tov "$stage/"
cd "$stage"
exec ../release/kelvoran
