#!/usr/bin/env bash
# options.xml is a symbolic link (ln -s) to a file kept in a folder of the player's own, and a
# launch cut short while it wrote that file in place left it part new, part old, with the
# complete copy of the old text beside the link, named after its process. At the next start
# another program holds options.xml without sharing it, so the copy cannot go back: the start
# reads the player's settings from the copy and shows no message. Once the other program has let
# go, Start writes the linked file whole, which makes the copy outdated: it is gone, the link is
# the same link and the game starts. A launch that finished is never undone: the start after it
# puts nothing back, Esc leaves options.xml as the launch wrote it, and the game folder and the
# folder that the link points into list what belongs there.
# Usage: finished-launch-kept.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
holder=$5
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

game="$E2E_WORK/Ghost Recon"
kept="$E2E_WORK/kept"
launchable_game "$game" "$fixtures/options.xml" || exit 1
mkdir -p "$kept" && mv "$game/options.xml" "$kept/options.xml" &&
    ln -s "$kept/options.xml" "$game/options.xml" || exit 1
keep_folder_listing "$game" launch
keep_folder_listing "$game" after-launch
# What the cut-short launch left: the first 60 bytes of the new text over the old one.
cp "$fixtures/options.xml" "$game/options.xml.copy~36" &&
    { head -c 60 "$fixtures/options.expected.xml" && tail -c +61 "$fixtures/options.xml"; } \
        >"$E2E_WORK/part-of-each.xml" &&
    cat "$E2E_WORK/part-of-each.xml" >"$kept/options.xml" || exit 1

# Held for longer than the start takes: the record says when the holder let go.
record="$E2E_WORK/hold-record.txt"
record_path=$(windows_path "$record") || exit 1
(cd "$E2E_WORK" && e2e_wine "$holder" "$game_path\\options.xml" 15000 "$record_path") \
    </dev/null >>"$E2E_WORK/logs/hold-file.log" 2>&1 &
e2e_started_pids+=("$!")
retry_until 30 0.1 grep -q '^held' "$record" 2>/dev/null ||
    fail "options.xml was not held: $(cat "$record" 2>/dev/null)"

if ! open_launcher "$E2E_WORK/while-held.txt"; then
    fail "the launcher window did not open while options.xml was held"
    e2e_finish
fi
screenshot while-held
if grep -q '^released' "$record"; then
    fail "the holder let go before the start had ended, so the case tests nothing"
fi
for title in "Velkan Launcher" Velkan; do
    no_message_box "$title" || fail "the start while options.xml is held shows a message: $title"
done
retry_until 30 0.2 grep -q '^released' "$record" ||
    fail "the holder did not let go: $(cat "$record")"

focus_window "Velkan Launcher" || fail "no focus"
press_key Return
wait_for_exit "$launcher_pid" 30 || fail "the launcher was still running 30 s after the press"
expect_game_started launch "$game" "$game_path"
expect_batch_ran launch "$game"
expect_all_ended launch
expect_launch_wrote launch "$game"
expect_equal "the symbolic link" "$kept/options.xml" "$(readlink "$game/options.xml")"
expect_equal "the folder that the link points into" "./options.xml" "$(folder_listing "$kept")"
expect_listing_after_launch launch "$game" "${E2E_LAUNCH_WRITES[@]}"

if open_launcher "$E2E_WORK/after-launch.txt"; then
    screenshot after-launch
    close_with_escape || fail "the launcher did not close on Esc"
else
    fail "the launcher window did not open after the launch"
fi
expect_all_ended after-launch
expect_file "options.xml after the start that followed the launch" \
    "$fixtures/options.expected.xml" "$game/options.xml"
expect_equal "the symbolic link after the start" "$kept/options.xml" \
    "$(readlink "$game/options.xml")"
expect_equal "the folder that the link points into after the start" "./options.xml" \
    "$(folder_listing "$kept")"
expect_listing_after_launch after-launch "$game" "${E2E_LAUNCH_WRITES[@]}"

e2e_finish
