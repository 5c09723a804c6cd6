# The e2e harness for kelvoran.exe: tests/e2e/harness.sh with a program that starts the exe
# under wine in the tests' wine prefix. Sourced with kelvoran.exe and the share/ directory.
WINE_EXE=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/harness.sh" "$WINE_EXE" "$2"
E2E_BIN="$E2E_DIR/kelvoran-wine"
cat >"$E2E_BIN" <<EOF
export WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
exec wine '$WINE_EXE'
EOF
chmod +x "$E2E_BIN"
# A wine start makes its prefix first: the first screen may take a while.
E2E_TIMEOUT=120
