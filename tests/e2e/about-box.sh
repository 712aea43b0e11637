#!/usr/bin/env bash
# The about box, opened from the launcher's system menu with real keys (Alt+Space, then the last
# item of the menu, which start-up appended): as its template in the launcher's executable lays it
# out (caption, styles, size and controls), centred over the launcher, which is disabled
# meanwhile; Enter closes it and the launcher takes input again.
# Every system command from 0x10 to 0x1F opens it, 0x1F among them; Esc closes it too. Nothing
# is written meanwhile. A picture of the box is kept as about.png.
# Usage: about-box.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

open_on_game "$E2E_WORK/launcher.txt" || exit 1
launcher_window=$(head -n 1 "$E2E_WORK/launcher.txt")

# expect_about_closed WHAT: the box is gone and the launcher takes input again.
expect_about_closed() {
    retry_until 5 0.25 window_gone "About Velkan Launcher" || fail "$1: the about box is still open"
    expect_launcher_enabled "$1" 1
}

echo "opened with Alt+Space and the menu's last item"
# The system menu is no part of the launcher's window report, so the keys go one after the other
# as the X server delivers them, in order; the about box that they open is waited for below.
focus_window "Velkan Launcher" && press_key alt+space && press_key Up && press_key Return
report="$E2E_WORK/about.txt"
if wait_for_report "$report" "^control id=$IDOK " 30 dialog "About Velkan Launcher"; then
    about=$(window_block "$report" "$IDOK")
    window=$(head -n 1 <<<"$about")
    window_screenshot about "$window"
    expect_dialog_as_template "about box" "$about" "$IDD_ABOUTBOX"
    # Centred over the launcher window, to the pixel.
    IFS=, read -r left top right bottom <<<"$(field "$window" rect)"
    IFS=, read -r owner_left owner_top owner_right owner_bottom <<<"$(field "$launcher_window" rect)"
    for axis in "horizontally $((left + right)) $((owner_left + owner_right))" \
        "vertically $((top + bottom)) $((owner_top + owner_bottom))"; do
        read -r name twice_centre twice_owner_centre <<<"$axis"
        offset=$((twice_centre - twice_owner_centre))
        if ((offset < -2 || offset > 2)); then
            fail "about box not centred $name over the launcher: $(field "$window" rect)" \
                "over $(field "$launcher_window" rect)"
        fi
    done
    expect_equal "focus in the about box" "$IDOK" "$(field "$(grep '^focus ' <<<"$about")" id)"
    expect_launcher_enabled "while the about box is open" 0
    focus_window "About Velkan Launcher" && press_key Return
    expect_about_closed "after Enter"
else
    fail "the about box did not open from the system menu"
fi

echo "opened with the system command 0x1F"
inspect "$E2E_WORK/syscommand.txt" syscommand "Velkan Launcher" $((IDM_ABOUTBOX | 0xF)) ||
    fail "the system command could not be posted"
if wait_for_report "$report" "^control id=$IDOK " 30 dialog "About Velkan Launcher"; then
    expect_launcher_enabled "while the about box is open" 0
    focus_window "About Velkan Launcher" && press_key Escape
    expect_about_closed "after Esc"
else
    fail "the about box did not open on the system command 0x1F"
fi

close_with_escape || fail "the launcher did not close on Esc"
expect_all_ended "after Esc"
expect_folder_unchanged "$game"

e2e_finish
