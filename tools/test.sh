#!/usr/bin/env bash
# The test command: the include check, the format check and clang-tidy, then every test twice:
# once with warnings as errors, once under AddressSanitizer and UndefinedBehaviorSanitizer; and
# the Windows build's tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

bash tools/check_includes.sh
# Fixtures are inputs of tests, not code: they keep whatever shape their test needs.
find src tests bench \( -path tests/fixtures -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -print |
  sort | xargs clang-format --dry-run -Werror

cmake --preset ci
tidy_log=build/ci/clang-tidy.log
# The Windows files are left out: they compile only with the cross compiler's headers.
if ! find src -path src/platform/win32 -prune -o -name '*.cpp' -print | sort |
  xargs -P "$jobs" -n 4 clang-tidy -p build/ci --quiet >"$tidy_log" 2>&1; then
  grep -v 'warnings\? generated\.$' "$tidy_log" >&2
  echo "clang-tidy: the findings above fail the test command" >&2
  exit 1
fi
for preset in ci asan win64; do
  [ "$preset" = ci ] || cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
