#!/usr/bin/env bash
# Two launchers open at once, as a double click too many starts them. While the first is open, side
# files named after its process id lie beside two of the files it writes, as in the middle of its
# replacing (its new options.xml being written, the modsset.txt it has just replaced still aside).
# The second launcher, started then, reads, launches and writes all four files as usual, and
# leaves the first one's side files byte for byte. Once the first has ended, its process id proves
# nothing any more: the next launcher started takes those side files for a dead launch's and
# removes them, and the game folder lists what it listed before and what a launch writes.
# Usage: running-launcher-side-files.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# launcher_window REPORT [OTHER_THAN]: the report line of the one visible launcher window, of
# another process than OTHER_THAN when given; nothing where the report shows none or several.
launcher_window() {
    local windows
    windows=$(grep -E '^window .* visible=1 .*title="Velkan Launcher"' "$1" |
        grep -Ev " pid=${2:-none} ")
    [[ $windows == *$'\n'* ]] || printf '%s' "$windows"
}

# second_window_open FIRST_ID: whether a launcher window of another process than FIRST_ID shows
# Start; its report stays in second-launcher.txt.
# shellcheck disable=SC2317 # called through retry_until
second_window_open() {
    inspect "$E2E_WORK/second-launcher.txt" dialog "Velkan Launcher" || return 1
    [ -n "$(launcher_window "$E2E_WORK/second-launcher.txt" "$1")" ]
}

# press_in WINDOW_LINE KEY: a key press to the launcher window of that report line.
press_in() {
    retry_until 5 0.25 take_focus "$(field "$1" x11)" && press_key "$2"
}

game="$E2E_WORK/game/Ghost Recon"
launchable_game "$game" "$fixtures/options.xml" || exit 1
write_crlf "$game/vk_unlockedheroes.xml" '<UnlockedHeroes/>' &&
    write_crlf "$game/modsset.txt" '// an earlier list' || exit 1
keep_folder_listing "$game" first

open_launcher "$E2E_WORK/first-launcher.txt" || fail "the first launcher window did not open"
first_pid=$launcher_pid
first=$(launcher_window "$E2E_WORK/first-launcher.txt")
first_id=$(field "$first" pid)
[ -n "$first_id" ] || {
    fail "not one launcher window: $(cat "$E2E_WORK/first-launcher.txt")"
    exit 1
}
echo "the first launcher runs as process $first_id"
sed 's/Kovac/Osprey/' "$fixtures/options.expected.xml" >"$game/options.xml.tmp~$first_id" &&
    write_crlf "$game/modsset.txt.old~$first_id" '// an earlier list' || exit 1
mkdir -p "$E2E_WORK/side-files"
cp "$game/options.xml.tmp~$first_id" "$game/modsset.txt.old~$first_id" "$E2E_WORK/side-files/"

start_launcher
retry_until 60 0.5 second_window_open "$first_id" || fail "the second launcher window did not open"
second=$(launcher_window "$E2E_WORK/second-launcher.txt" "$first_id")
press_in "$second" Return || fail "no focus on the second launcher"
wait_for_exit "$launcher_pid" 30 || fail "the second launcher was still running 30 s after the press"

expect_game_started second "$game" "$game_path"
# The stand-ins that it started have written their records: the launch can add nothing more.
expect_batch_ran second "$game"
expect_launch_wrote second "$game"
for side in "options.xml.tmp~$first_id" "modsset.txt.old~$first_id"; do
    expect_file "the first launcher's $side" "$E2E_WORK/side-files/$side" "$game/$side"
done
{
    cat "$E2E_WORK/first-listed-before.txt"
    printf './%s\n' "options.xml.tmp~$first_id" "modsset.txt.old~$first_id"
} >"$E2E_WORK/second-listed-before.txt"
expect_listing_after_launch second "$game" "${E2E_LAUNCH_WRITES[@]}"

press_in "$first" Escape || fail "no focus on the first launcher"
wait_for_exit "$first_pid" 30 || fail "the first launcher was still running 30 s after Escape"

if open_launcher "$E2E_WORK/third-launcher.txt"; then
    if focus_window "Velkan Launcher"; then
        press_key Return
    else
        fail "no focus on the third launcher"
    fi
    wait_for_exit "$launcher_pid" 30 || fail "the third launcher was still running 30 s after the press"
else
    fail "the third launcher window did not open"
fi
cp "$E2E_WORK/first-listed-before.txt" "$E2E_WORK/third-listed-before.txt"
expect_all_ended third
expect_listing_after_launch third "$game" "${E2E_LAUNCH_WRITES[@]}"

e2e_finish
