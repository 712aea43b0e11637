# shellcheck shell=bash
# The steps shared by the tests of game folders of any name: game-folder-of-any-name.sh, whose
# cases run in the C locale, and the tests of one code page each, which need a locale that
# localedef may be unable to make here. Sourced after lib.sh.

# use_locale LANGUAGE: sets the locale of the programs started from now on, LANGUAGE with UTF-8,
# which gives Wine its ANSI code page; any other than C is compiled into the work folder first.
# Fails where it cannot be had.
use_locale() {
    unset LOCPATH
    if [ "$1" != C ]; then
        export LOCPATH="$E2E_WORK/locales"
        mkdir -p "$LOCPATH"
        # localedef may warn, with a status of 1, about a locale that it makes all the same, and
        # leaves a folder where it makes none: what counts is whether the locale can be loaded.
        localedef -i "$1" -f UTF-8 "$LOCPATH/$1.UTF-8" >"$E2E_WORK/logs/localedef-$1.log" 2>&1
        [ "$(LC_ALL=$1.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] || return 1
    fi
    export LANG=$1.UTF-8 LC_ALL=$1.UTF-8
}

# use_locale_or_skip LANGUAGE: use_locale, and where the locale cannot be had the test ends as
# skipped.
use_locale_or_skip() {
    use_locale "$1" ||
        e2e_skip "the locale $1 cannot be made here (see logs/localedef-$1.log)"
}

# launch_in_folder CASE CODEPAGE FOLDER DECOY: a launch from the game folder FOLDER (under the
# work folder) in the locale in use, whose ANSI code page is CODEPAGE. DECOY is the folder that
# FOLDER, taken for an address, names instead (- for none): it holds other settings and other
# choices, which the window would show if they were read, and must stay as it was. The window
# shows the saved choices; the launch writes the four files, runs the batch file and starts the
# game by its whole path; the game folder lists afterwards what it listed before and what the
# launch writes.
#
# The stand-in for the mod's batch file writes its record into its own folder, which it names as
# mods' batch files do, "%~dp0". Wine's command interpreter expands the text of that path once
# more, so that the record goes astray, or is not written at all, where the path by which the
# batch file was started holds a percent sign; in a game folder of any name the batch file must
# run as in any other. The record found in the mod's folder shows that it ran there and named
# its own folder rightly, and the listing that nothing went anywhere else in the game folder.
launch_in_folder() {
    local name=$1 codepage=$2 folder=$3 decoy=$4
    local fixtures game report launcher expected id check
    fixtures="$(dirname "$0")/fixtures"
    echo "case $name"
    game="$E2E_WORK/$name/$folder"
    launchable_game "$game" "$fixtures/options.xml" FALSE || exit 1
    if [ "$decoy" != - ]; then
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
        return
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
    printf '"%s\\ghostrecon.exe"\r\n%s\r\n' "$game_path" "$game_path" |
        iconv -f UTF-8 -t "CP$codepage" >"$E2E_WORK/$name-started.expected"
    expect_file "$name: game start" "$E2E_WORK/$name-started.expected" \
        "$game/ghostrecon-started.txt"
    # The game's settings come back; the mod's choices reach both files.
    expect_file "$name: options.xml" "$fixtures/options.expected.xml" "$game/options.xml"
    expect_mod_options "$name" "$game" FALSE TRUE FALSE TRUE
    expect_fixed_files "$name" "$game"
    expect_all_ended "$name"
    expect_listing_after_launch "$name" "$game" "${E2E_LAUNCH_WRITES[@]}"
    if [ "$decoy" != - ]; then
        expect_folder_unchanged "$E2E_WORK/$name/$decoy" "$name-decoy"
    fi
}
