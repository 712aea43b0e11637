#!/usr/bin/env bash
# A player who may change the game's files but not add files to its folders, as in an
# installation shared between accounts: Start writes all four files byte for byte where they
# stand, adds nothing to either folder and starts the game. A file that only its owner may
# change (by the file system's rights, not the read-only attribute) stays byte for byte while
# the launch goes on, also in a folder of the player's own. The copy of a file's old text, which
# the launcher keeps in the player's own folder of the launcher while it writes the file where
# it stands, is gone once the file is whole: after each launch that folder holds nothing. The
# installations are laid out by root beforehand (foreign-game-folder.setup.sh); the launcher runs
# as the player.
# Usage: foreign-game-folder.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
# shellcheck source=SCRIPTDIR/players-launcher-folder.lib.sh
source "$(dirname "$0")/players-launcher-folder.lib.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"
if [ -z "${E2E_ROOT_MADE:-}" ]; then
    e2e_skip "the installations owned by another account were not laid out"
fi
players_folder=$(players_launcher_folder) || exit 1

# case|whose the game folder is|the file that stays as it was, or nothing
while IFS='|' read -r name folder kept; do
    echo "case $name"
    game="$E2E_ROOT_MADE/$name/Ghost Recon"
    if [ "$folder" = root ] && [ -w "$game" ]; then
        fail "$name: the player may add files to the game folder, so the case tests nothing"
        continue
    fi
    register_game_folder "$game" && game_path=$(windows_path "$game") || exit 1
    if [ -n "$kept" ]; then
        cp "$game/$kept" "$E2E_WORK/$name-$kept.before"
    fi
    keep_folder_listing "$game" "$name"

    launch_with_enter "$name" || continue

    expect_game_started "$name" "$game" "$game_path"
    expect_batch_ran "$name" "$game"
    write_mod_options "$E2E_WORK/$name-vk_options.expected" FALSE TRUE FALSE TRUE
    for written in "vk_unlockedheroes.xml|$E2E_UNLOCKED_HEROES" \
        "options.xml|$fixtures/options.expected.xml" "modsset.txt|$E2E_MODS_SETTINGS" \
        "Mods/Velkan/vk_options.xml|$E2E_WORK/$name-vk_options.expected"; do
        IFS='|' read -r file expected <<<"$written"
        if [ "$file" = "$kept" ]; then
            expected="$E2E_WORK/$name-$kept.before"
        fi
        expect_file "$name: $file" "$expected" "$game/$file"
    done
    # Every entry a launch writes was laid out beforehand: nothing may be added.
    expect_all_ended "$name"
    expect_listing_after_launch "$name" "$game" "${E2E_LAUNCH_WRITES[@]}"
    expect_no_copies_kept "$name" "$players_folder"
done <<'CASES'
shared-installation|root|
options-not-theirs|root|options.xml
file-not-theirs|player|modsset.txt
CASES

e2e_finish
