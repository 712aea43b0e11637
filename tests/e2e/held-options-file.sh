#!/usr/bin/env bash
# Another program holds "options.xml" open without sharing it when Start is pressed, as a virus
# scanner, the game or an editor may. Let go after a moment, the file is written as usual once
# the launcher has tried again; held for long, it stays whole and the launch goes on: the other
# three files are written and the game starts. A hidden "options.xml" that nobody holds is
# rewritten and stays hidden. In every case the game folder lists afterwards what it listed
# before and what the launch wrote: nothing of the launcher's own, and nothing that the system's
# replacing makes on the way.
# Usage: held-options-file.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
holder=$5
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# case|milliseconds the file is held, or hidden|what the holder saw when it let go|options.xml
# afterwards
while IFS='|' read -r name held seen outcome; do
    echo "case $name"
    game="$E2E_WORK/$name/Ghost Recon"
    launchable_game "$game" "$fixtures/options.xml" || exit 1
    record="$E2E_WORK/$name/hold-record.txt"
    record_path=$(windows_path "$record") || exit 1

    if [ "$held" = hidden ]; then
        wine_logged "attrib-$name" e2e_wine cmd /c attrib +h "$game_path\\options.xml"
    fi
    keep_folder_listing "$game" "$name"
    if ! open_launcher "$E2E_WORK/$name/launcher.txt"; then
        fail "$name: the launcher window did not open"
        continue
    fi
    focus_window "Velkan Launcher" || fail "$name: no focus"
    if [ "$held" != hidden ]; then
        # The file is taken only now, after start-up has read it; Start follows at once.
        (cd "$E2E_WORK" && e2e_wine "$holder" "$game_path\\options.xml" "$held" "$record_path") \
            </dev/null >>"$E2E_WORK/logs/hold-file.log" 2>&1 &
        holder_pid=$!
        e2e_started_pids+=("$holder_pid")
        if ! retry_until 30 0.1 grep -q '^held' "$record" 2>/dev/null; then
            fail "$name: the file was not held: $(cat "$record" 2>/dev/null)"
            continue
        fi
    fi
    press_key Return

    wait_for_exit "$launcher_pid" 30 || fail "$name: the launcher was still running 30 s after the press"
    if [ "$held" = hidden ]; then
        attributes=$(wine_output "attrib-$name-after" e2e_wine cmd /c attrib "$game_path\\options.xml")
        grep -Eq '^[A-Z ]*H[A-Z ]* +[A-Z]:' <<<"$attributes" ||
            fail "$name: options.xml is no longer hidden: $attributes"
    else
        wait_for_exit "$holder_pid" 30 || fail "$name: the holder was still running"
        printf 'held\r\n%s\r\nreleased\r\n' "$seen" >"$E2E_WORK/$name/hold-record.expected"
        expect_file "$name: what the holder saw" "$E2E_WORK/$name/hold-record.expected" "$record"
    fi

    if [ "$outcome" = whole ]; then
        expect_file "$name: options.xml" "$fixtures/options.xml" "$game/options.xml"
    else
        expect_file "$name: options.xml" "$fixtures/options.expected.xml" "$game/options.xml"
    fi
    expect_all_ended "$name"
    expect_listing_after_launch "$name" "$game" "${E2E_LAUNCH_WRITES[@]}"

    expect_game_started "$name" "$game" "$game_path"
    expect_fixed_files "$name" "$game"
    expect_mod_options "$name" "$game" FALSE TRUE FALSE TRUE
done <<'CASES'
let-go-soon|600|temporary file beside it|rewritten
held-for-long|6000|no temporary file beside it|whole
hidden|hidden||rewritten
CASES

e2e_finish
