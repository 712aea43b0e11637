#!/usr/bin/env bash
# options.xml is a symbolic link to a file on a drive that is not mounted, and a launch cut short
# earlier left the player's text moved aside beside it, named after its process. Wine shows such
# a link as nothing at all, but its name is taken: the start reads the settings from the text
# beside it and shows no message, and its Start writes the other three files and starts the
# game, while options.xml stays the same link and the text beside it stays whole for a later
# start, when the drive is back. Nothing else is added to the game folder.
# Usage: link-out-of-reach.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

game="$E2E_WORK/Ghost Recon"
unreachable="$E2E_WORK/unmounted-drive/options.xml"
launchable_game "$game" "$fixtures/options.xml" || exit 1
mv "$game/options.xml" "$game/options.xml.old~32" &&
    ln -s "$unreachable" "$game/options.xml" || exit 1
keep_folder_listing "$game" out-of-reach

launch_with_enter out-of-reach
expect_game_started out-of-reach "$game" "$game_path"
expect_batch_ran out-of-reach "$game"
expect_all_ended out-of-reach
expect_equal "options.xml, still the link" "$unreachable" "$(readlink "$game/options.xml")"
expect_file "the text moved aside" "$fixtures/options.xml" "$game/options.xml.old~32"
expect_mod_options out-of-reach "$game" FALSE TRUE FALSE TRUE
expect_fixed_files out-of-reach "$game"
expect_listing_after_launch out-of-reach "$game" "${E2E_LAUNCH_WRITES[@]}"

e2e_finish
