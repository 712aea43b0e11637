#!/usr/bin/env bash
# Stored markup (VideoResolution, ChatMsg) with characters that the ANSI code page lacks: in
# attribute values and text they are written back as character references, so the next start
# reads the same characters; in a name, where no reference can stand, "options.xml" is left as
# it was, and the launch goes on and starts the game.
# Usage: markup-beyond-the-code-page.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# The options files are UTF-8. Omega and the smiling face lie outside every ANSI code page of
# Latin letters; the first attribute of "in-a-name" is named with U+FEFF alone.
# case|VideoResolution as read|ChatMsg as read|VideoResolution written|ChatMsg written
while IFS='|' read -r name resolution message resolution_written message_written; do
    echo "case $name"
    game="$E2E_WORK/$name/Ghost Recon"
    mkdir -p "$E2E_WORK/$name"
    sed -e "s|<VideoResolution>1280x1024x32</VideoResolution>|$resolution|" \
        -e "s|<ChatMsg>Moving out!</ChatMsg>|$message|" "$fixtures/options.xml" \
        >"$E2E_WORK/$name/options.before"
    launchable_game "$game" "$E2E_WORK/$name/options.before" || exit 1

    if ! open_launcher "$E2E_WORK/$name/launcher.txt"; then
        fail "$name: the launcher window did not open"
        continue
    fi
    focus_window "Velkan Launcher" && press_key Return
    wait_for_exit "$launcher_pid" 30 || fail "$name: the launcher was still running 30 s after the press"

    if [ "$resolution_written" = '<left as it was>' ]; then
        expect_file "$name: options.xml" "$E2E_WORK/$name/options.before" "$game/options.xml"
    else
        sed -e "s|<VideoResolution>1280x1024x32</VideoResolution>|$resolution_written|" \
            -e "s|<ChatMsg>Moving out!</ChatMsg>|$message_written|" \
            "$fixtures/options.expected.xml" >"$E2E_WORK/$name/options.expected"
        expect_file "$name: options.xml" "$E2E_WORK/$name/options.expected" "$game/options.xml"
    fi
    expect_game_started "$name" "$game" "$game_path"
    expect_mod_options "$name" "$game" FALSE TRUE FALSE TRUE
done <<'CASES'
in-values-and-text|<VideoResolution Name="Ω">1280x1024x32</VideoResolution>|<ChatMsg>Go 😀 go</ChatMsg>|<VideoResolution Name="\&#x3A9;">1280x1024x32</VideoResolution>|<ChatMsg>Go \&#x1F600; go</ChatMsg>
in-a-name|<VideoResolution ﻿="" Depth="32"/>|<ChatMsg>Moving out!</ChatMsg>|<left as it was>|
CASES

e2e_finish
