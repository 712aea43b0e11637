#!/usr/bin/env bash
# A launch cut short between the two moves of replacing options.xml left it moved aside under the
# launcher's backup name. At the next start another program holds that file, as a virus scanner
# does: open, sharing reading alone, so that it can be neither moved nor deleted. The start still
# reads the player's settings and shows no message: the mending gives the text its own name back
# as a second name of the held file, and the moved-aside name stays while the file is held. Esc
# writes nothing. Once the other program has let go, the start after lets the moved-aside name
# go, the settings are still there, and its Start writes the four files as any launch does; the
# game folder then lists what it listed before the cut-short launch and what the launch writes.
# Usage: moved-aside-file-held.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
holder=$5
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

game="$E2E_WORK/Ghost Recon"
launchable_game "$game" "$fixtures/options.xml" || exit 1
write_crlf "$game/vk_unlockedheroes.xml" '<UnlockedHeroes/>' &&
    write_crlf "$game/modsset.txt" '// an earlier list' || exit 1
keep_folder_listing "$game" held
mv "$game/options.xml" "$game/options.xml.old~32" || exit 1

# Held for longer than the start takes: the record says when the holder let go.
record="$E2E_WORK/hold-record.txt"
record_path=$(windows_path "$record") || exit 1
(cd "$E2E_WORK" && e2e_wine "$holder" "$game_path\\options.xml.old~32" 15000 "$record_path" read) \
    </dev/null >>"$E2E_WORK/logs/hold-file.log" 2>&1 &
e2e_started_pids+=("$!")
retry_until 30 0.1 grep -q '^held' "$record" 2>/dev/null ||
    fail "the moved-aside file was not held: $(cat "$record" 2>/dev/null)"

if open_launcher "$E2E_WORK/while-held.txt"; then
    screenshot while-held
    no_message_box "Velkan Launcher" || fail "the start while the file is held shows a message"
    close_with_escape || fail "the launcher did not close on Esc"
    expect_file "options.xml while the moved-aside file is held" "$fixtures/options.xml" \
        "$game/options.xml"
else
    fail "the launcher window did not open while the moved-aside file was held"
fi
retry_until 30 0.2 grep -q '^released' "$record" ||
    fail "the holder did not let go: $(cat "$record")"

launch_with_enter after-release
expect_game_started after-release "$game" "$game_path"
expect_batch_ran after-release "$game"
expect_launch_wrote after-release "$game"
expect_all_ended after-release
expect_listing_after_launch held "$game" "${E2E_LAUNCH_WRITES[@]}"

e2e_finish
