#!/usr/bin/env bash
# A mod options file that is missing or not well-formed is reported in a box "Document FAILED
# to load!" captioned with the program's name; once it is confirmed with Enter the launcher
# window opens with the three choices shown and unchecked.
# Usage: failed-load-reported.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

for name in missing not-well-formed; do
    echo "case $name"
    game="$E2E_WORK/$name/Ghost Recon"
    make_game_folder "$game"
    options="$game/Mods/Velkan/vk_options.xml"
    case $name in
    missing) rm "$options" ;;
    not-well-formed) write_crlf "$options" '<VKOptionsFile>' $'\t<FirstRun>TRUE</FirstRun>' ;;
    esac
    register_game_folder "$game" || exit 1
    start_launcher

    report="$E2E_WORK/$name-box.txt"
    expected='msgbox caption="Velkan Launcher" text="Document FAILED to load!" buttons="OK" icon=exclamation'
    if ! wait_for_message_box "$report" "Velkan Launcher" "$expected" 60 &&
        ! grep -q '^msgbox ' "$report"; then
        fail "$name: no message box"
        continue
    fi
    screenshot "$name-box"
    expect_equal "$name: message box" "$expected" "$(cat "$report")"
    inspect "$E2E_WORK/$name-behind.txt" dialog "Velkan Launcher"
    if grep -Eq "^control id=$IDC_START .* visible=1 " "$E2E_WORK/$name-behind.txt"; then
        fail "$name: the launcher window is shown before the box is confirmed"
    fi

    focus_window "Velkan Launcher" && press_key Return
    report="$E2E_WORK/$name-launcher.txt"
    if ! wait_for_report "$report" "^control id=$IDC_START .* visible=1 " 60 \
        dialog "Velkan Launcher"; then
        fail "$name: the launcher window did not open after the box"
        continue
    fi
    screenshot "$name-launcher"
    retry_until 10 0.25 no_message_box "Velkan Launcher" ||
        fail "$name: a message box is still open: $(cat "$E2E_WORK/logs/message-box-gone.txt")"
    launcher=$(window_block "$report" "$IDC_START")
    for id in "$IDC_DISPLAY_INTRO" "$IDC_WINDOW_MODE" "$IDC_SHOW_FRAME_RATE"; do
        line=$(control_line "$launcher" "$id")
        expect_equal "$name: control $id visible" 1 "$(field "$line" visible)"
        expect_equal "$name: control $id check" 0 "$(field "$line" check)"
    done
    expect_equal "$name: address box" "Enter IP Address to Join" \
        "$(field "$(control_line "$launcher" "$IDC_JOIN_ADDRESS")" text)"
    close_with_escape || fail "$name: the launcher did not close on Esc"
done

e2e_finish
