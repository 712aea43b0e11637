# shellcheck shell=bash
# Game folders as the tests and the demo make them, and what the launcher finds there.

# make_game_folder DIR: a copy of the demo installation that the repository carries.
make_game_folder() {
    mkdir -p "$1"
    cp -R "$E2E_SOURCE_DIR/demo/Ghost Recon/." "$1"
}

# write_crlf FILE LINE...: a text file as the game writes them, every line ended by CR LF.
write_crlf() {
    local file=$1
    shift
    mkdir -p "$(dirname "$file")"
    printf '%s\r\n' "$@" >"$file"
}

# write_mod_options FILE FIRSTRUN DOINTRO WINDOWMODE SHOWFPSRATE: the mod's options file with
# these four values, as the launcher itself writes it.
write_mod_options() {
    write_crlf "$1" '<VKOptionsFile>' $'\t'"<FirstRun>$2</FirstRun>" $'\t'"<DoIntro>$3</DoIntro>" \
        $'\t'"<WindowMode>$4</WindowMode>" $'\t'"<ShowFPSRate>$5</ShowFPSRate>" '</VKOptionsFile>'
}

# The registry key whose value Path names the game folder.
E2E_APP_PATHS='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\GhostRecon.exe'

# register_game_folder DIR: names DIR as the game folder in the registry of the prefix, as its
# Windows path (drive Z: is the Unix root), without a trailing backslash, as installers do.
# A run under CI once lost a case here without a word; what Wine's reg says when it fails is
# now shown, and it is asked once more before the case fails.
register_game_folder() {
    local path attempt status
    path=$(windows_path "$1") || return 1
    for attempt in 1 2; do
        status=0
        wine_logged reg-add e2e_wine reg add "$E2E_APP_PATHS" /v Path /t REG_SZ /d "$path" /f ||
            status=$?
        [ "$status" = 0 ] && return 0
        echo "error: reg add of the game folder failed (attempt $attempt, status $status); it said:" >&2
        cat "$E2E_WORK/logs/reg-add.log" >&2
    done
    return 1
}

# windows_path PATH: PATH as Windows programs in the prefix see it (drive Z: is the Unix root).
windows_path() {
    wine_value winepath e2e_wine winepath -w "$1"
}

# install_stand_ins DIR: puts into the game folder DIR a stand-in for the game, which records its
# command line and working folder in ghostrecon-started.txt beside it, and a stand-in for the
# mod's batch file, which adds the line "mp32wav.bat ran" to mp32wav-ran.txt beside it.
install_stand_ins() {
    cp "$E2E_GAME" "$1/ghostrecon.exe" &&
        write_crlf "$1/Mods/Velkan/mp32wav.bat" '@echo off' \
            'echo mp32wav.bat ran>>"%~dp0mp32wav-ran.txt"'
}

# folder_state DIR: every entry of DIR with its kind, size, time of change and checksum, so that
# any write, even one with the same bytes, shows as a difference.
folder_state() {
    (cd "$1" && find . -printf '%y %p %s %T@\n' | sort &&
        find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

# keep_folder_state DIR [NAME]: remembers the state of DIR as NAME (by default "game"), for
# expect_folder_unchanged.
keep_folder_state() {
    folder_state "$1" >"$E2E_WORK/${2:-game}-before.txt"
}

# expect_folder_unchanged DIR [NAME]: DIR is as keep_folder_state found it; every change shows.
expect_folder_unchanged() {
    local name=${2:-game}
    folder_state "$1" >"$E2E_WORK/$name-after.txt"
    if ! diff -u "$E2E_WORK/$name-before.txt" "$E2E_WORK/$name-after.txt" \
        >"$E2E_WORK/$name-changes.diff"; then
        fail "$name: the folder changed:"
        cat "$E2E_WORK/$name-changes.diff"
    fi
}

# The four files that a launch writes, by path under the game folder.
E2E_WRITTEN_FILES=(vk_unlockedheroes.xml options.xml Mods/Velkan/vk_options.xml modsset.txt)

# What a launch writes into a game folder where nothing stops it, by path under the folder as
# folder_listing gives it: the four files and the records of the two stand-ins.
E2E_LAUNCH_WRITES=("${E2E_WRITTEN_FILES[@]/#/./}" ./ghostrecon-started.txt
    ./Mods/Velkan/mp32wav-ran.txt)

# folder_listing DIR: the path of every entry under DIR, one a line, in one order.
folder_listing() {
    (cd "$1" && find . -mindepth 1 | LC_ALL=C sort)
}

# keep_folder_listing DIR NAME: remembers the entries of DIR as NAME, for expect_listing_after_launch.
keep_folder_listing() {
    folder_listing "$1" >"$E2E_WORK/$2-listed-before.txt"
}

# expect_listing_after_launch NAME DIR WRITTEN...: DIR lists exactly what it listed before (kept
# as NAME) and the entries WRITTEN (paths as folder_listing gives them), those that the case's
# launch must write. An entry missing was lost, any other was left behind.
expect_listing_after_launch() {
    local name=$1 dir=$2
    shift 2
    local expected="$E2E_WORK/$name-listed-expected.txt" actual="$E2E_WORK/$name-listed-after.txt"
    {
        cat "$E2E_WORK/$name-listed-before.txt"
        if [ "$#" -ne 0 ]; then
            printf '%s\n' "$@"
        fi
    } | LC_ALL=C sort -u >"$expected"
    folder_listing "$dir" >"$actual"
    if ! diff -u "$expected" "$actual" >"$E2E_WORK/$name-listed.diff"; then
        fail "$name: the folder lists other entries than before and what the launch writes:"
        cat "$E2E_WORK/$name-listed.diff"
    fi
}

# open_on_game REPORT [FIRSTRUN DOINTRO WINDOWMODE SHOWFPSRATE]: the opening of a case that
# looks at the launcher's window. game names a copy of the demo installation in the work folder,
# the mod's options with these four values where they are given, registered as the game folder;
# its state is kept for expect_folder_unchanged; the launcher opens on it and REPORT holds its
# window.
open_on_game() {
    local report=$1
    shift
    game="$E2E_WORK/Ghost Recon"
    make_game_folder "$game" || return 1
    if [ "$#" -ne 0 ]; then
        write_mod_options "$game/Mods/Velkan/vk_options.xml" "$@" || return 1
    fi
    register_game_folder "$game" || return 1
    keep_folder_state "$game"
    open_launcher "$report"
}

# game_with_stand_ins DIR OPTIONS [FIRSTRUN]: a copy of the demo installation with the
# stand-ins, the file OPTIONS as its options.xml and the mod's options with FirstRun FIRSTRUN
# (TRUE by default) and the choices intro on, window mode off, frame rate on. Not registered.
game_with_stand_ins() {
    make_game_folder "$1" && install_stand_ins "$1" && cp "$2" "$1/options.xml" &&
        write_mod_options "$1/Mods/Velkan/vk_options.xml" "${3:-TRUE}" TRUE FALSE TRUE
}

# share_with_everyone FOLDER DIR: run by root, FOLDER, which holds the game folder DIR with the
# stand-ins, made an installation shared between accounts: the stand-ins' records laid out empty,
# so that they can be written where no file can be added, and everything root's, its folders open
# to read and its files to change by everyone.
share_with_everyone() {
    : >"$2/ghostrecon-started.txt" && : >"$2/Mods/Velkan/mp32wav-ran.txt" &&
        chown -R root:root "$1" && find "$1" -type d -exec chmod 0755 {} + &&
        find "$1" -type f -exec chmod 0666 {} +
}

# launchable_game DIR OPTIONS [FIRSTRUN]: game_with_stand_ins, registered as the game folder.
# Sets game_path to its Windows path.
launchable_game() {
    if ! game_with_stand_ins "$@"; then
        echo "error: the game folder $1 could not be laid out" >&2
        return 1
    fi
    register_game_folder "$1" && game_path=$(windows_path "$1")
}

# expect_game_started CASE DIR WINDOWS_PATH [ARGUMENTS]: the stand-in game of the game folder DIR,
# whose Windows path is WINDOWS_PATH, was started within ten seconds. Its record holds its command
# line, the quoted path of ghostrecon.exe followed by ARGUMENTS (nothing, or a blank and the
# mode's arguments), then its working folder, the game folder. The expected bytes are kept as
# CASE-started.expected in the work folder.
expect_game_started() {
    local expected="$E2E_WORK/$1-started.expected"
    wait_for_file "$2/ghostrecon-started.txt" 10
    printf '"%s\\ghostrecon.exe"%s\r\n%s\r\n' "$3" "${4:-}" "$3" >"$expected"
    expect_file "$1: game start" "$expected" "$2/ghostrecon-started.txt"
}

# expect_batch_ran CASE DIR: the stand-in for the mod's batch file in the game folder DIR ran,
# once, within ten seconds. The expected bytes are kept as CASE-mp32wav-ran.expected in the work
# folder.
expect_batch_ran() {
    local expected="$E2E_WORK/$1-mp32wav-ran.expected"
    wait_for_file "$2/Mods/Velkan/mp32wav-ran.txt" 10
    printf 'mp32wav.bat ran\r\n' >"$expected"
    expect_file "$1: batch file" "$expected" "$2/Mods/Velkan/mp32wav-ran.txt"
}

# The two files that every launch writes the same, as the host tests expect them too: the fixed
# list of heroes, and the list of mods with both expansions found.
E2E_UNLOCKED_HEROES="$E2E_SOURCE_DIR/tests/fixtures/vk_unlockedheroes.xml"
E2E_MODS_SETTINGS="$E2E_SOURCE_DIR/tests/fixtures/modsset.txt"

# expect_fixed_files CASE DIR: vk_unlockedheroes.xml and modsset.txt of the game folder DIR, whose
# Mods folder holds both expansions, are as every launch writes them.
expect_fixed_files() {
    expect_file "$1: vk_unlockedheroes.xml" "$E2E_UNLOCKED_HEROES" "$2/vk_unlockedheroes.xml"
    expect_file "$1: modsset.txt" "$E2E_MODS_SETTINGS" "$2/modsset.txt"
}

# expect_mod_options CASE DIR FIRSTRUN DOINTRO WINDOWMODE SHOWFPSRATE: the mod's options file of
# the game folder DIR is as the launcher writes it with these four values. The expected bytes are
# kept as CASE-vk_options.expected in the work folder.
expect_mod_options() {
    local expected="$E2E_WORK/$1-vk_options.expected"
    write_mod_options "$expected" "$3" "$4" "$5" "$6"
    expect_file "$1: vk_options.xml" "$expected" "$2/Mods/Velkan/vk_options.xml"
}

# expect_launch_wrote CASE DIR: the four files of the game folder DIR, made by launchable_game
# from the fixture options.xml, are as a launch writes them: the fixture's expected options, the
# mod's options with the first run ended and the choices as they were, and the two fixed files.
# The expected mod options are kept as CASE-vk_options.expected in the work folder.
expect_launch_wrote() {
    expect_file "$1: options.xml" "$E2E_SOURCE_DIR/tests/e2e/fixtures/options.expected.xml" \
        "$2/options.xml"
    expect_mod_options "$1" "$2" FALSE TRUE FALSE TRUE
    expect_fixed_files "$1" "$2"
}
