#!/usr/bin/env bash
# Esc closes the launcher window and ends the program without touching the game folder.
# Usage: escape-writes-nothing.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

open_on_game "$E2E_WORK/launcher.txt" || exit 1
screenshot launcher
focus_window "Velkan Launcher" && press_key Escape
wait_for_exit "$launcher_pid" 30 || fail "the launcher was still running 30 s after Esc"

inspect "$E2E_WORK/after-escape.txt" windows
if grep -q 'title="Velkan Launcher"' "$E2E_WORK/after-escape.txt"; then
    fail "a window titled Velkan Launcher is left: $(grep 'Velkan Launcher' "$E2E_WORK/after-escape.txt")"
fi
expect_all_ended "after Esc"
expect_folder_unchanged "$game"

e2e_finish
