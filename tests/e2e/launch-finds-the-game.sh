#!/usr/bin/env bash
# Where the game is, and what the player is told when it is not there or does not start.
# - Nothing registered: the launcher, copied into a game folder under "Program Files (x86)" and
#   started from another folder, finds the game beside itself, reads its options without a
#   complaint and launches it.
# - The mod's batch file is run by the command interpreter that ComSpec names, here a stand-in
#   that records its command line, from a game folder whose path holds blanks, "(x86)" and "&".
# - The registered game folder lacks "ghostrecon.exe": a stop message captioned "Velkan" names
#   the path looked for; nothing is written or started and the launcher stays open.
# - "ghostrecon.exe" is no program: the files are written and the batch file runs, then a stop
#   message names the path and the system's reason, and the launcher stays open, without a pause.
# Usage: launch-finds-the-game.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"
launcher_exe=$E2E_EXE

echo "case unregistered: the launcher in the game folder"
game="$E2E_WORK/unregistered/Program Files (x86)/Red & Blue/Ghost Recon"
game_with_stand_ins "$game" "$fixtures/options.xml" || exit 1
wine_logged reg-delete e2e_wine reg delete "$E2E_APP_PATHS" /f
if wine_logged reg-query e2e_wine reg query "$E2E_APP_PATHS" /v Path; then
    fail "unregistered: the game folder is still registered (see logs/reg-query.log)"
fi
game_path=$(windows_path "$game") || exit 1
cp "$E2E_EXE" "$game/Velkan Launcher.exe"
E2E_EXE="$game/Velkan Launcher.exe" # started from the work folder, not the game folder
if open_launcher "$E2E_WORK/unregistered-launcher.txt"; then
    if inspect "$E2E_WORK/unregistered-box.txt" msgbox "Velkan Launcher"; then
        fail "unregistered: a message at start-up: $(cat "$E2E_WORK/unregistered-box.txt")"
    fi
    focus_window "Velkan Launcher" && press_key Return
    wait_for_exit "$launcher_pid" 30 ||
        fail "unregistered: the launcher was still running 30 s after the press"
    expect_game_started unregistered "$game" "$game_path"
    expect_batch_ran unregistered "$game"
    expect_file "unregistered: modsset.txt" "$E2E_MODS_SETTINGS" "$game/modsset.txt"
else
    fail "unregistered: the launcher window did not open"
fi
E2E_EXE=$launcher_exe

echo "case the interpreter's command line"
# A stand-in for the command interpreter, named by ComSpec, records how the launcher starts it:
# the interpreter, AutoRun off, and the batch file's whole path in two pairs of quotes, in the
# game folder, whose path holds blanks, "(x86)" and "&".
game="$E2E_WORK/interpreter/Program Files (x86)/Red & Blue (x86)/Ghost Recon"
launchable_game "$game" "$fixtures/options.xml" || exit 1
mkdir -p "$E2E_WORK/interpreter/system"
cp "$E2E_GAME" "$E2E_WORK/interpreter/system/cmd.exe"
interpreter=$(windows_path "$E2E_WORK/interpreter/system/cmd.exe") || exit 1
# Wine builds the environment of a program started from outside from the prefix's registry.
wine_logged comspec-add e2e_wine reg add 'HKCU\Environment' /v ComSpec /t REG_SZ \
    /d "$interpreter" /f
open_launcher "$E2E_WORK/interpreter-launcher.txt"
opened=$?
wine_logged comspec-delete e2e_wine reg delete 'HKCU\Environment' /v ComSpec /f
if [ "$opened" -eq 0 ]; then
    focus_window "Velkan Launcher" && press_key Return
    wait_for_exit "$launcher_pid" 30 ||
        fail "interpreter: the launcher was still running 30 s after the press"
    wait_for_file "$E2E_WORK/interpreter/system/ghostrecon-started.txt" 10
    printf '"%s" /d /s /c ""%s\\Mods\\Velkan\\mp32wav.bat""\r\n%s\r\n' "$interpreter" \
        "$game_path" "$game_path" >"$E2E_WORK/interpreter-started.expected"
    expect_file "interpreter: its command line and working folder" \
        "$E2E_WORK/interpreter-started.expected" "$E2E_WORK/interpreter/system/ghostrecon-started.txt"
else
    fail "interpreter: the launcher window did not open"
fi

echo "case no game program"
game="$E2E_WORK/no-game/Ghost Recon"
launchable_game "$game" "$fixtures/options.xml" || exit 1
rm "$game/ghostrecon.exe"
keep_folder_state "$game" no-game
if open_launcher "$E2E_WORK/no-game-launcher.txt"; then
    focus_window "Velkan Launcher" && press_key Return
    expect_stop_message no-game "Ghost Recon was not found. Velkan looked for the game here:\\n${game_path//\\/\\\\}\\\\ghostrecon.exe\\n\\nPlease install Ghost Recon, or put this launcher into the game folder and start it there."
    close_with_escape || fail "no game: the launcher did not close with Escape"
    expect_all_ended "no game"
    expect_folder_unchanged "$game" no-game
else
    fail "no game: the launcher window did not open"
fi

echo "case a game program that is no program"
game="$E2E_WORK/not-a-program/Ghost Recon"
launchable_game "$game" "$fixtures/options.xml" || exit 1
printf 'not a program\r\n' >"$game/ghostrecon.exe"
if open_launcher "$E2E_WORK/not-a-program-launcher.txt"; then
    focus_window "Velkan Launcher" && press_key Return
    program="${game_path//\\/\\\\}\\\\ghostrecon.exe"
    # Wine's own text for a program of no known format (error 193), its "%1" filled in.
    expect_stop_message not-a-program \
        "Ghost Recon could not be started:\\n$program\\n\\nBad EXE format for $program."
    expect_file "not a program: modsset.txt" "$E2E_MODS_SETTINGS" "$game/modsset.txt"
    expect_batch_ran not-a-program "$game"
    close_with_escape || fail "not a program: the launcher did not close with Escape"
else
    fail "not a program: the launcher window did not open"
fi

e2e_finish
