#!/usr/bin/env bash
# Once the game has been launched (FirstRun no longer the exact word "TRUE") the three choices
# are shown, each checked exactly when its setting in the mod's options is the word "TRUE".
# Usage: saved-choices-shown.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

# case | FirstRun | DoIntro | WindowMode | ShowFPSRate | checks of the three choices
while IFS='|' read -r name first_run intro window_mode fps_rate checks; do
    echo "case $name"
    report="$E2E_WORK/$name.txt"
    if ! open_on_game "$report" "$first_run" "$intro" "$window_mode" "$fps_rate"; then
        fail "$name: the launcher window did not open"
        continue
    fi
    screenshot "$name"
    launcher=$(window_block "$report" "$IDC_START")
    read -r intro_check window_check fps_check <<<"$checks"
    for expected in "$IDC_DISPLAY_INTRO $intro_check" "$IDC_WINDOW_MODE $window_check" \
        "$IDC_SHOW_FRAME_RATE $fps_check"; do
        read -r id check <<<"$expected"
        line=$(control_line "$launcher" "$id")
        expect_equal "$name: control $id visible" 1 "$(field "$line" visible)"
        expect_equal "$name: control $id check" "$check" "$(field "$line" check)"
    done
    expect_equal "$name: focus" "$IDC_START" "$(field "$(grep '^focus ' <<<"$launcher")" id)"
    close_with_escape || fail "$name: the launcher did not close on Esc"
done <<'CASES'
saved-choices|FALSE|TRUE|FALSE|TRUE|1 0 1
exact-words-only|true|True|TRUE|1|0 1 0
CASES

e2e_finish
