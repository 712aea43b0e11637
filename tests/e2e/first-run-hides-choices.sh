#!/usr/bin/env bash
# Before the first launch the mod's options say FirstRun "TRUE": the launcher opens with the
# three choices hidden (keeping the states read from the file), the address box showing its
# prompt and the focus on Start; Tab passes over the hidden choices.
# Usage: first-run-hides-choices.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

report="$E2E_WORK/launcher.txt"
open_on_game "$report" TRUE TRUE FALSE TRUE || exit 1
screenshot launcher
launcher=$(window_block "$report" "$IDC_START")

window=$(head -n 1 <<<"$launcher")
expect_equal "window class" "#32770" "$(field "$window" class)"
expect_equal "window visible" 1 "$(field "$window" visible)"
while read -r id visible check text; do
    line=$(control_line "$launcher" "$id")
    expect_equal "control $id text" "$text" "$(field "$line" text)"
    expect_equal "control $id visible" "$visible" "$(field "$line" visible)"
    expect_equal "control $id check" "$check" "$(field "$line" check)"
done <<TABLE
$IDC_START 1 0 Start
$IDC_DISPLAY_INTRO 0 1 Display Intro Movie
$IDC_WINDOW_MODE 0 0 Run in Window Mode
$IDC_SHOW_FRAME_RATE 0 1 Show Frame Rate
$IDC_QUICK_JOIN 1 0 Quick Join
$IDC_QUICK_SERVER 1 0 Quick Server
$IDC_JOIN_ADDRESS 1 - Enter IP Address to Join
TABLE
expect_equal "focus" "$IDC_START" "$(field "$(grep '^focus ' <<<"$launcher")" id)"
if inspect "$E2E_WORK/msgbox.txt" msgbox "Velkan Launcher"; then
    fail "unexpected message box: $(cat "$E2E_WORK/msgbox.txt")"
fi

# Tab passes over the hidden choices: Quick Join, Quick Server, the address box (which empties
# as it takes the focus) and Start again.
focus_window "Velkan Launcher" || exit 1
for expected in "$IDC_QUICK_JOIN" "$IDC_QUICK_SERVER" "$IDC_JOIN_ADDRESS" "$IDC_START"; do
    user_input key:Tab || fail "Tab could not be pressed"
    report="$E2E_WORK/after-tab-to-$expected.txt"
    inspect "$report" dialog "Velkan Launcher" || true
    launcher=$(window_block "$report" "$IDC_START")
    expect_equal "focus after Tab" "$expected" "$(field "$(grep '^focus ' <<<"$launcher")" id)"
done
expect_equal "address box after Tab" "" \
    "$(field "$(control_line "$launcher" "$IDC_JOIN_ADDRESS")" text)"

e2e_finish
