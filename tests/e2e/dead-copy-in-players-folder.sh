#!/usr/bin/env bash
# A player who may change the game's files but not add files to its folders (an installation
# shared between accounts) had a launch cut short while it wrote vk_unlockedheroes.xml where it
# stands: the file holds part of the new text over the old one, and the complete copy of the old
# text lies in the player's own folder of the launcher in local application data, named after the
# file, a hash of its path and the process. The next start puts the old text back into the file
# and deletes the copy, and Esc writes nothing else; the Start after that writes all four files as
# any launch does and starts the game. Neither start adds anything to the game folder, and the
# player's folder holds nothing afterwards. The installation is laid out by root beforehand
# (dead-copy-in-players-folder.setup.sh); the launcher runs as the player.
# Usage: dead-copy-in-players-folder.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
# shellcheck source=SCRIPTDIR/players-launcher-folder.lib.sh
source "$(dirname "$0")/players-launcher-folder.lib.sh"
e2e_start_test "$@"
if [ -z "${E2E_ROOT_MADE:-}" ]; then
    e2e_skip "the installation owned by another account was not laid out"
fi

game="$E2E_ROOT_MADE/Ghost Recon"
if [ -w "$game" ]; then
    fail "the player may add files to the game folder, so the case tests nothing"
    e2e_finish
fi
register_game_folder "$game" && game_path=$(windows_path "$game") || exit 1
players_folder=$(players_launcher_folder) || exit 1
copy_name=$(players_copy_name "$game_path\\vk_unlockedheroes.xml" 36) || exit 1
echo "the copy of the cut-short launch: $players_folder/$copy_name"
keep_folder_listing "$game" start
keep_folder_listing "$game" launch

# What the cut-short launch left: the first 60 bytes of the new text over the old one.
old="$E2E_WORK/vk_unlockedheroes.old"
cp "$game/vk_unlockedheroes.xml" "$old" &&
    mkdir -p "$players_folder" && cp "$old" "$players_folder/$copy_name" &&
    { head -c 60 "$E2E_UNLOCKED_HEROES" && tail -c +61 "$old"; } \
        >"$E2E_WORK/part-of-each.xml" &&
    cat "$E2E_WORK/part-of-each.xml" >"$game/vk_unlockedheroes.xml" || exit 1

if open_launcher "$E2E_WORK/start.txt"; then
    screenshot start
    close_with_escape || fail "the launcher did not close on Esc"
else
    fail "the launcher window did not open"
fi
expect_all_ended start
expect_file "start: vk_unlockedheroes.xml" "$old" "$game/vk_unlockedheroes.xml"
expect_listing_after_launch start "$game"
expect_no_copies_kept start "$players_folder"

launch_with_enter launch
expect_game_started launch "$game" "$game_path"
expect_batch_ran launch "$game"
expect_all_ended launch
expect_launch_wrote launch "$game"
# Every entry a launch writes was laid out beforehand: nothing may be added.
expect_listing_after_launch launch "$game" "${E2E_LAUNCH_WRITES[@]}"
expect_no_copies_kept launch "$players_folder"

e2e_finish
