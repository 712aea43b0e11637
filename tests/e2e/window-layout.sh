#!/usr/bin/env bash
# The launcher window as its template in the launcher's executable lays it out: caption, styles,
# size in dialog units, centred on the screen, and its controls in template order with their ids,
# classes, texts, styles and places. A picture of the window is kept as window.png.
# Usage: window-layout.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"

# After a first launch every control is shown.
report="$E2E_WORK/launcher.txt"
open_on_game "$report" FALSE TRUE FALSE TRUE || exit 1
launcher=$(window_block "$report" "$IDC_START")
window=$(head -n 1 <<<"$launcher")
window_screenshot window "$window"

# The template leaves the address box empty; start-up puts the prompt into it.
expect_dialog_as_template "launcher" "$launcher" "$IDD_LAUNCHER_DIALOG" \
    "$IDC_JOIN_ADDRESS=Enter IP Address to Join"

# Centred on the screen of the virtual display, to the pixel.
IFS=, read -r left top right bottom <<<"$(field "$window" rect)"
for axis in "horizontally $left $right $E2E_SCREEN_WIDTH" "vertically $top $bottom $E2E_SCREEN_HEIGHT"; do
    read -r name low high screen <<<"$axis"
    offset=$((low + high - screen))
    if ((offset < -1 || offset > 1)); then
        fail "window not centred $name: $low..$high on a screen of $screen pixels"
    fi
done

close_with_escape || fail "the launcher did not close on Esc"
e2e_finish
