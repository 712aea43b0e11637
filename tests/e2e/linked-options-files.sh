#!/usr/bin/env bash
# An options file that is a link: options.xml or vk_options.xml as a symbolic link to a file kept
# in a folder of the player's own (ln -s), or as a second name of such a file (a hard link, as mod
# managers deploy a mod's files). Start writes the file that the link names, byte for byte; the
# link stays the same link, the file keeps both names, and nothing is added to, moved out of or
# deleted from the game folder, the mod folder or the folder that the link points into. A launch
# cut short while it wrote a linked file in place left the file part new, part old, and the
# complete copy of the old text beside the link, named after its process: the next start puts the
# old text back before reading it, and the copy is gone after the launch.
# Usage: linked-options-files.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# case|the linked file, under the game folder|symbolic or hard|cut short before, or nothing
while IFS='|' read -r name file link cut; do
    echo "case $name"
    game="$E2E_WORK/$name/Ghost Recon"
    kept="$E2E_WORK/$name/kept"
    base=$(basename "$file")
    launchable_game "$game" "$fixtures/options.xml" || exit 1
    mkdir -p "$kept" && mv "$game/$file" "$kept/$base" || exit 1
    if [ "$link" = symbolic ]; then
        ln -s "$kept/$base" "$game/$file"
    else
        ln "$kept/$base" "$game/$file"
    fi || exit 1
    write_mod_options "$E2E_WORK/$name-vk_options.expected" FALSE TRUE FALSE TRUE
    expected="$fixtures/options.expected.xml"
    if [ "$base" = vk_options.xml ]; then
        expected="$E2E_WORK/$name-vk_options.expected"
    fi
    keep_folder_listing "$game" "$name"
    if [ -n "$cut" ]; then
        cp "$kept/$base" "$game/$file.copy~32" &&
            { head -c 40 "$expected" && tail -c +41 "$game/$file.copy~32"; } >"$E2E_WORK/$name-cut" &&
            cat "$E2E_WORK/$name-cut" >"$kept/$base" || exit 1
    fi

    launch_with_enter "$name" || continue

    expect_game_started "$name" "$game" "$game_path"
    expect_file "$name: the linked $base" "$expected" "$kept/$base"
    if [ "$link" = symbolic ]; then
        expect_equal "$name: the symbolic link" "$kept/$base" "$(readlink "$game/$file")"
    else
        expect_equal "$name: the file's names" "2 $(stat -c %i "$kept/$base")" \
            "$(stat -c '%h %i' "$game/$file")"
    fi
    expect_all_ended "$name"
    expect_equal "$name: the folder that the link points into" "./$base" "$(folder_listing "$kept")"
    expect_listing_after_launch "$name" "$game" "${E2E_LAUNCH_WRITES[@]}"
done <<'CASES'
options-symbolic|options.xml|symbolic|
options-hard|options.xml|hard|
mod-options-symbolic|Mods/Velkan/vk_options.xml|symbolic|
mod-options-hard|Mods/Velkan/vk_options.xml|hard|
options-symbolic-cut-short|options.xml|symbolic|cut
mod-options-hard-cut-short|Mods/Velkan/vk_options.xml|hard|cut
CASES

e2e_finish
