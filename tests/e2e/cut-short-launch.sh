#!/usr/bin/env bash
# A launch cut short in the middle of replacing a file (a power cut, the launcher ended from the
# task manager, Wine crashing) leaves the file moved aside under the launcher's backup name, or
# its new text beside it, or both, each named after the process that made it: here a small id
# that Wine gives again after every restart. Started as a player starts it, the launcher makes
# every file whole before it reads one: a file moved aside comes back (where the new text
# survives too, the old one wins), and its Start writes all four files as a launch without any
# trouble writes them. The game folder and the mod folder then list what they listed before the
# cut-short launch and what the launch writes: no side file is left, and the player's own
# "options.xml.bak" and "options.xml.old" stay. Windows finds names whatever the case of their
# letters, and so does the launcher.
# Usage: cut-short-launch.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# leave CASE DIR: lays out in the game folder DIR what the cut-short launch of CASE left.
leave() {
    local game=$2
    local mod="$2/Mods/Velkan"
    case $1 in
    moved-aside)
        mv "$game/options.xml" "$game/options.xml.old~32"
        ;;
    new-beside)
        sed 's/Kovac/Osprey/' "$fixtures/options.expected.xml" >"$game/options.xml.tmp~32"
        ;;
    both)
        # A complete new text of another player: read, it would show in the launch's options.xml.
        mv "$game/options.xml" "$game/options.xml.old~32" &&
            sed 's/Kovac/Osprey/' "$fixtures/options.expected.xml" >"$game/options.xml.tmp~32"
        ;;
    every-file)
        mv "$game/vk_unlockedheroes.xml" "$game/vk_unlockedheroes.xml.old~36" &&
            head -c 50 "$E2E_UNLOCKED_HEROES" \
                >"$game/vk_unlockedheroes.xml.tmp~36" &&
            mv "$mod/vk_options.xml" "$mod/vk_options.xml.old~40" &&
            write_crlf "$game/modsset.txt.old~44" '// an older list' &&
            head -c 20 "$E2E_MODS_SETTINGS" >"$game/Modsset.TXT.tmp~48"
        ;;
    esac
}

for name in moved-aside new-beside both every-file; do
    echo "case $name"
    game="$E2E_WORK/$name/Ghost Recon"
    launchable_game "$game" "$fixtures/options.xml" || exit 1
    write_crlf "$game/vk_unlockedheroes.xml" '<UnlockedHeroes/>' &&
        write_crlf "$game/modsset.txt" '// an earlier list' &&
        cp "$fixtures/options.xml" "$game/options.xml.bak" &&
        write_crlf "$game/options.xml.old" "the player's own" || exit 1
    keep_folder_listing "$game" "$name"
    leave "$name" "$game" || exit 1
    folder_listing "$game" >"$E2E_WORK/$name-left.txt"

    launch_with_enter "$name" || continue

    expect_game_started "$name" "$game" "$game_path"
    expect_batch_ran "$name" "$game"
    expect_launch_wrote "$name" "$game"
    expect_file "$name: the player's options.xml.bak" "$fixtures/options.xml" \
        "$game/options.xml.bak"
    expect_all_ended "$name"
    expect_listing_after_launch "$name" "$game" "${E2E_LAUNCH_WRITES[@]}"
done

e2e_finish
