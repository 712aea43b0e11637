# shellcheck shell=bash
# Which Wine runs the program under test, sourced by the end-to-end scripts, the demo and the
# benchmarks. WINEARCH says which program that is: win32 (the default) for the 32-bit program
# that players get, win64 for its 64-bit twin on machines whose kernel runs no 32-bit code.
#
# Debian's wine command picks the 32-bit loader whenever it is installed, even where the kernel
# cannot run it, so the twin is run by the 64-bit loader itself, with WINELOADER naming it for
# the processes that Wine starts on its own. A prefix is made for one of the two and cannot be
# reused for the other. wineserver picks the server of the prefix by itself.

export WINEARCH=${WINEARCH:-win32}
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs and no desktop menu entries for a throwaway prefix.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

E2E_WINE64_LOADER=/usr/lib/wine/wine64
E2E_WINE32_LOADER=/usr/lib/wine/wine
# E2E_WINE: the command that runs a Windows program, or a Wine tool such as wineboot, reg or
# winepath, with the Wine of the program under test (an array, so that a script can exec it).
E2E_WINE=(wine)
if [ "$WINEARCH" = win64 ]; then
    export WINELOADER=$E2E_WINE64_LOADER
    E2E_WINE=("$E2E_WINE64_LOADER")
fi

# e2e_wine ARGS...: runs ARGS with E2E_WINE.
e2e_wine() {
    "${E2E_WINE[@]}" "$@"
}

# wine_unavailable_reason: empty when the Wine of the program under test can run here;
# otherwise one plain sentence that says why not.
wine_unavailable_reason() {
    local loader=$E2E_WINE32_LOADER kind=32-bit output
    if [ "$WINEARCH" = win64 ]; then
        loader=$E2E_WINE64_LOADER kind=64-bit
    fi
    if [ ! -x "$loader" ]; then
        echo "the $kind Wine loader $loader is not installed"
        return
    fi
    if ! output=$("$loader" --version 2>&1); then
        if grep -q 'Exec format error' <<<"$output"; then
            echo "this machine's kernel runs no $kind programs ($loader: Exec format error)"
        else
            echo "the $kind Wine loader $loader does not start: $output"
        fi
    fi
}

# The exit status by which a test tells CTest that it was skipped (SKIP_RETURN_CODE).
E2E_SKIPPED=77

# e2e_skip_without_wine: ends the test as skipped, with the reason, when the Wine of the program
# under test cannot run here, or when VELKAN_E2E_TWIN_ONLY=1 asks for the twin alone.
e2e_skip_without_wine() {
    local reason
    if [ "$WINEARCH" != win64 ] && [ "${VELKAN_E2E_TWIN_ONLY:-0}" = 1 ]; then
        reason="VELKAN_E2E_TWIN_ONLY=1 leaves the end-to-end tests to the 64-bit twin"
    else
        reason=$(wine_unavailable_reason)
    fi
    if [ -n "$reason" ]; then
        echo "skipped: $reason"
        exit "$E2E_SKIPPED"
    fi
}
