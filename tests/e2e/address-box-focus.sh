#!/usr/bin/env bash
# Real input from the X server: a click into the address box clears the prompt; leaving the box
# keeps what was typed; choices toggled by key and by click return to their start states, and
# the typed text is cleared, as soon as the address box gets the focus again, here by Tab; Esc
# then closes the launcher without writing anything.
# Usage: address-box-focus.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

open_on_game "$E2E_WORK/start.txt" FALSE TRUE FALSE FALSE || exit 1
focus_window "Velkan Launcher" || exit 1

# step | input | focus | address box | checks of the three choices
# The tab order is Start, the three choices, Quick Join, Quick Server, the address box.
while IFS='|' read -r step input focus address checks; do
    read -ra actions <<<"$input"
    user_input "${actions[@]}" || fail "$step: input failed"
    report="$E2E_WORK/$step.txt"
    inspect "$report" dialog "Velkan Launcher" || true
    launcher=$(window_block "$report" "$IDC_START")
    expect_equal "$step: focus" "$focus" "$(field "$(grep '^focus ' <<<"$launcher")" id)"
    expect_equal "$step: address box" "$address" \
        "$(field "$(control_line "$launcher" "$IDC_JOIN_ADDRESS")" text)"
    read -r intro window_mode fps_rate <<<"$checks"
    for expected in "$IDC_DISPLAY_INTRO $intro" "$IDC_WINDOW_MODE $window_mode" \
        "$IDC_SHOW_FRAME_RATE $fps_rate"; do
        read -r id check <<<"$expected"
        expect_equal "$step: control $id check" "$check" "$(field "$(control_line "$launcher" "$id")" check)"
    done
done <<STEPS
click-clears-prompt|click:$IDC_JOIN_ADDRESS|$IDC_JOIN_ADDRESS||1 0 0
typed|text:192.0.2.77|$IDC_JOIN_ADDRESS|192.0.2.77|1 0 0
toggled-by-key|key:shift+Tab key:shift+Tab key:shift+Tab key:shift+Tab key:space|$IDC_WINDOW_MODE|192.0.2.77|1 1 0
toggled-by-click|click:$IDC_DISPLAY_INTRO|$IDC_DISPLAY_INTRO|192.0.2.77|0 1 0
tab-into-box-resets|key:Tab key:Tab key:Tab key:Tab key:Tab|$IDC_JOIN_ADDRESS||1 0 0
STEPS
screenshot after-input

close_with_escape || fail "the launcher did not close on Esc"
expect_all_ended "after Esc"
expect_folder_unchanged "$game"

e2e_finish
