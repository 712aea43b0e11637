#!/usr/bin/env bash
# Makes the throwaway Wine prefix that every end-to-end test uses: WINEPREFIX, under the build
# folder, for the program under test (WINEARCH, see scripts/lib/wine.sh): a 32-bit prefix, like
# the systems the launcher is made for, or a 64-bit one for the twin.
# Usage: prefix-setup.sh [--without-window-manager]
# With --without-window-manager, for a virtual display without a window manager, Wine draws the
# frames of its windows itself. Otherwise it leaves them to a manager and, on hiding a window,
# waits two seconds for one to answer, which would add to every closing that a test times.
set -euo pipefail

: "${WINEPREFIX:?WINEPREFIX must name the test prefix}"
# shellcheck source=SCRIPTDIR/../../scripts/lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
# shellcheck source=SCRIPTDIR/../../scripts/lib/verdict.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/verdict.sh"

log="$WINEPREFIX.setup.log"
if [ -d "$WINEPREFIX" ]; then
    wineserver -k >"$log" 2>&1 || true
    rm -rf "$WINEPREFIX"
fi
e2e_skip_without_wine
mkdir -p "$(dirname "$WINEPREFIX")"
if ! e2e_wine wineboot -i >"$log" 2>&1 || ! timeout 120 wineserver -w >>"$log" 2>&1; then
    cat "$log"
    exit 1
fi
if [ "${1:-}" = --without-window-manager ]; then
    if ! e2e_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        </dev/null >>"$log" 2>&1 || ! timeout 120 wineserver -w >>"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
fi
echo "Wine prefix ready ($WINEARCH): $WINEPREFIX"
