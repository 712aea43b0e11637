#!/usr/bin/env bash
# Game folders whose names hold percent signs, escapes of an address ("%20") and names of
# variables of the environment between percent signs, beside the other characters that a
# folder's name may hold, in three ANSI code pages (Windows-1252, Windows-1251 and the
# double-byte 932, whose letters may end in the byte of a backslash). In each the launcher reads
# both options files from the folder as its name stands (the window shows the saved choices, not
# those of the folder where an address of that name would lead), and the launch writes the four
# files, runs the mod's batch file and starts the game by its whole path, as in any other folder.
# The game folder lists afterwards what it listed before and what the launch wrote; the other
# folder is left as it was.
# Usage: game-folder-of-any-name.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# The stand-in for the mod's batch file names its own folder ("%~dp0"), as mods' batch files
# do. Wine's command interpreter expands that text once more, so that it would fail where the
# folder's path holds a percent sign: the launcher gives the batch file the game folder by its
# short form, which mostly holds none. Where even that keeps one (Wine's short form of a name
# that starts "%PATH%" starts "%PAT"), a stand-in writes its record from its working folder.
install_working_folder_stand_in() {
    write_crlf "$1/Mods/Velkan/mp32wav.bat" '@echo off' \
        'echo mp32wav.bat ran>>"Mods\Velkan\mp32wav-ran.txt"'
}

# use_locale LANGUAGE: sets the locale of the programs started from now on, LANGUAGE with UTF-8,
# which gives Wine its ANSI code page; one that the system lacks is compiled into the work folder
# first. Fails where it cannot be had.
use_locale() {
    unset LOCPATH
    if [ "$1" != C ]; then
        export LOCPATH="$E2E_WORK/locales"
        if [ ! -d "$LOCPATH/$1.UTF-8" ]; then
            mkdir -p "$LOCPATH"
            # localedef may warn, with a status of 1, about a locale that it makes all the same.
            localedef -i "$1" -f UTF-8 "$LOCPATH/$1.UTF-8" >"$E2E_WORK/logs/localedef-$1.log" 2>&1
        fi
        [ -d "$LOCPATH/$1.UTF-8" ] || return 1
    fi
    export LANG=$1.UTF-8 LC_ALL=$1.UTF-8
}

ansi() { iconv -f UTF-8 -t "CP$codepage"; }

# case|language of Wine and the launcher|their ANSI code page|game folder|the folder that the
# game folder's name, taken for an address, names instead (- for none)|where the batch file's
# stand-in writes its record from: its own folder (own) or its working folder (work)
while IFS='|' read -r name locale codepage folder decoy batch; do
    echo "case $name"
    if ! use_locale "$locale"; then
        echo "skipped case $name: the locale $locale cannot be made here" \
            "(see logs/localedef-$locale.log)"
        continue
    fi
    game="$E2E_WORK/$name/$folder"
    launchable_game "$game" "$fixtures/options.xml" FALSE || exit 1
    if [ "$batch" = work ]; then
        install_working_folder_stand_in "$game"
    fi
    if [ "$decoy" != - ]; then
        # Other settings and other choices, which the window would show if they were read.
        make_game_folder "$E2E_WORK/$name/$decoy"
        sed 's|<PlayerName>Kovac<|<PlayerName>Decoy<|' "$fixtures/options.xml" \
            >"$E2E_WORK/$name/$decoy/options.xml"
        write_mod_options "$E2E_WORK/$name/$decoy/Mods/Velkan/vk_options.xml" FALSE FALSE TRUE FALSE
        keep_folder_state "$E2E_WORK/$name/$decoy" "$name-decoy"
    fi
    keep_folder_listing "$game" "$name"

    report="$E2E_WORK/$name-launcher.txt"
    if ! open_launcher "$report"; then
        fail "$name: the launcher window did not open"
        continue
    fi
    if inspect "$E2E_WORK/$name-box.txt" msgbox "Velkan Launcher"; then
        fail "$name: a message at start-up: $(cat "$E2E_WORK/$name-box.txt")"
    fi
    screenshot "$name"
    # The mod's saved choices: intro on, window mode off, frame rate on.
    launcher=$(window_block "$report" "$IDC_START")
    for expected in "$IDC_DISPLAY_INTRO 1" "$IDC_WINDOW_MODE 0" "$IDC_SHOW_FRAME_RATE 1"; do
        read -r id check <<<"$expected"
        expect_equal "$name: check of control $id" "$check" \
            "$(field "$(control_line "$launcher" "$id")" check)"
    done
    focus_window "Velkan Launcher" && press_key Return
    wait_for_exit "$launcher_pid" 30 ||
        fail "$name: the launcher was still running 30 s after the press"

    expect_batch_ran "$name" "$game"
    wait_for_file "$game/ghostrecon-started.txt" 10
    printf '"%s\\ghostrecon.exe"\r\n%s\r\n' "$game_path" "$game_path" | ansi \
        >"$E2E_WORK/$name-started.expected"
    expect_file "$name: game start" "$E2E_WORK/$name-started.expected" \
        "$game/ghostrecon-started.txt"
    # The game's settings come back; the mod's choices reach both files.
    expect_file "$name: options.xml" "$fixtures/options.expected.xml" "$game/options.xml"
    write_mod_options "$E2E_WORK/$name-vk_options.expected" FALSE TRUE FALSE TRUE
    expect_file "$name: vk_options.xml" "$E2E_WORK/$name-vk_options.expected" \
        "$game/Mods/Velkan/vk_options.xml"
    expect_file "$name: vk_unlockedheroes.xml" "$fixtures/vk_unlockedheroes.expected.xml" \
        "$game/vk_unlockedheroes.xml"
    expect_file "$name: modsset.txt" "$fixtures/modsset.expected.txt" "$game/modsset.txt"
    expect_all_ended "$name"
    expect_listing_after_launch "$name" "$game" "${E2E_LAUNCH_WRITES[@]}"
    if [ "$decoy" != - ]; then
        expect_folder_unchanged "$E2E_WORK/$name/$decoy" "$name-decoy"
    fi
done <<'CASES'
escapes|C|1252|Ghost%20Recon%20Gold|Ghost Recon Gold|own
lone-percent|C|1252|Ghost Recon 100%|-|own
variables|C|1252|%PATH% %WINDIR% and 50%%|-|work
other-characters|C|1252|Ghost Recon ^1 !2! & #3 (x86) ;,=+'`~[]{}@$|-|own
accented|C|1252|Jeux été 100%/Édition %25%41|Jeux été 100%/Édition %A|own
cyrillic|ru_RU|1251|Игры 100%/Ghost Recon %20%WINDIR%|Игры 100%/Ghost Recon  %WINDIR%|own
double-byte|ja_JP|932|ソフト表 100%/Ghost Recon %41 %PATH%|ソフト表 100%/Ghost Recon A %PATH%|own
CASES

e2e_finish
