#!/usr/bin/env bash
# Without the second expansion a press of Start shows the stop message captioned "Velkan": the
# launcher stays open, nothing is written and nothing is started. Once an entry named MP2 exists
# in the mods folder, here an ordinary file, the next press launches the game.
# Usage: launch-needs-expansions.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

game="$E2E_WORK/Ghost Recon"
launchable_game "$game" "$fixtures/options.xml" || exit 1
rm -r "$game/Mods/MP2"
keep_folder_state "$game"

open_launcher "$E2E_WORK/launcher.txt" || exit 1
focus_window "Velkan Launcher" && press_key Return

expect_stop_message expansions \
    'Velkan requires both Desert Siege and Island Thunder expansions for Ghost Recon\nto be installed prior to playing it.  Please install and try again.'
# Once the launcher answers again, the press has been handled to its end: it can write nothing
# more for it. A program that it might have started is looked for at the end, when every program
# of the prefix has ended.
launcher_answers || fail "the launcher did not answer after the stop message"
expect_folder_unchanged "$game"

echo "MP2 installed as an ordinary file; Start again"
: >"$game/Mods/MP2"
focus_window "Velkan Launcher" && press_key Return
wait_for_exit "$launcher_pid" 30 || fail "the launcher was still running 30 s after the second press"
expect_all_ended "second press"
# The records hold one run each: the first press started nothing.
expect_game_started mp2-installed "$game" "$game_path"
expect_batch_ran mp2-installed "$game"
expect_file "modsset.txt" "$E2E_MODS_SETTINGS" "$game/modsset.txt"

e2e_finish
