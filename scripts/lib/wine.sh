# shellcheck shell=bash
# Which Wine runs the program under test, sourced by the end-to-end scripts, the demo and the
# benchmarks. WINEARCH says which program that is: win32 (the default) for the 32-bit program
# that players get, win64 for its 64-bit twin on machines whose kernel runs no 32-bit code.
#
# Debian's wine command picks the 32-bit loader whenever it is installed, even where the kernel
# cannot run it, so the twin is run by the 64-bit loader itself, with WINELOADER naming it for
# the processes that Wine starts on its own. A prefix is made for one of the two and cannot be
# reused for the other. wineserver picks the server of the prefix by itself.

export WINEDEBUG=-all
# No Mono or Gecko installer dialogs and no desktop menu entries for a throwaway prefix.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

E2E_WINE64_LOADER=/usr/lib/wine/wine64
E2E_WINE32_LOADER=/usr/lib/wine/wine

# use_wine ARCH: from now on Windows programs, and Wine tools such as wineboot, reg or winepath,
# run with the Wine of ARCH's program: E2E_WINE is that command (an array, so that a script can
# exec it).
use_wine() {
    export WINEARCH=$1
    E2E_WINE=(wine)
    if [ "$WINEARCH" = win64 ]; then
        export WINELOADER=$E2E_WINE64_LOADER
        E2E_WINE=("$E2E_WINE64_LOADER")
    fi
}
use_wine "${WINEARCH:-win32}"

# use_wine_of PRESET: use_wine for the program of a build: the 32-bit one of windows, the
# 64-bit twin of windows64.
use_wine_of() {
    if [ "$1" = windows64 ]; then
        use_wine win64
    else
        use_wine win32
    fi
}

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

# program_unavailable_reason ARCH: empty when the program of ARCH (win32: the 32-bit program,
# win64: its twin) is to run here; otherwise one plain sentence that says why not: its Wine
# cannot run, or VELKAN_E2E_TWIN_ONLY=1 leaves everything to the twin.
program_unavailable_reason() {
    if [ "$1" = win32 ] && [ "${VELKAN_E2E_TWIN_ONLY:-0}" = 1 ]; then
        echo "VELKAN_E2E_TWIN_ONLY=1 asks for the 64-bit twin alone"
    else
        WINEARCH=$1 wine_unavailable_reason
    fi
}

# choose_programs: the one decision of which programs run under Wine here, for the tests, the
# demo and the benchmarks: the 32-bit program that players get where it can run, and its 64-bit
# twin where that can. Sets E2E_PRESETS to their builds, windows before windows64 (empty when
# neither can run), E2E_REASON32 and E2E_REASON64 to why one cannot, and E2E_CHOICE to what the
# end-to-end tests drive, as one line.
choose_programs() {
    E2E_REASON32=$(program_unavailable_reason win32)
    E2E_REASON64=$(program_unavailable_reason win64)
    E2E_PRESETS=()
    [ -n "$E2E_REASON32" ] || E2E_PRESETS+=(windows)
    [ -n "$E2E_REASON64" ] || E2E_PRESETS+=(windows64)
    if [ -z "$E2E_REASON32" ] && [ -z "$E2E_REASON64" ]; then
        E2E_CHOICE="end-to-end tests on the 32-bit program, then on its 64-bit twin"
    elif [ -z "$E2E_REASON32" ]; then
        E2E_CHOICE="end-to-end tests on the 32-bit program only: $E2E_REASON64"
    elif [ -z "$E2E_REASON64" ]; then
        E2E_CHOICE="end-to-end tests on the 64-bit twin only: $E2E_REASON32"
    else
        E2E_CHOICE="the end-to-end tests cannot run on this machine: $E2E_REASON64"
    fi
}

# e2e_skip_without_wine: ends the test as skipped, with the reason, when the program under test
# is not to run here (see program_unavailable_reason).
e2e_skip_without_wine() {
    local reason
    reason=$(program_unavailable_reason "$WINEARCH")
    if [ -n "$reason" ]; then
        e2e_skip "$reason"
    fi
}
