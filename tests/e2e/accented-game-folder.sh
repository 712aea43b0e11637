#!/usr/bin/env bash
# A game folder whose path holds accented letters of the system's ANSI code page ("Jeux été",
# "Édition") is found, both options files in it are read, the four files are written and the
# batch file and the game start as usual. A player name in the code page is kept byte for byte.
# Usage: accented-game-folder.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
e2e_start_test "$@"
fixtures="$(dirname "$0")/fixtures"

# The prefix's ANSI code page, in which the launcher and the stand-in game see every path.
acp=$(registry_value acp 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' ACP) || exit 1
echo "ANSI code page of the prefix: $acp"
folder='Jeux été/Ghost Recon Édition'
player='Hélène'
if ! iconv -f UTF-8 -t "CP$acp" <<<"$folder $player" >/dev/null 2>&1; then
    e2e_skip "the prefix's ANSI code page ($acp) lacks the letters of '$folder'"
fi
ansi() { iconv -f UTF-8 -t "CP$acp"; }

game="$E2E_WORK/$folder"
sed "s|<PlayerName>Kovac<|<PlayerName>$player<|" "$fixtures/options.xml" | ansi \
    >"$E2E_WORK/options.xml"
launchable_game "$game" "$E2E_WORK/options.xml" || exit 1

if ! open_launcher "$E2E_WORK/launcher.txt"; then
    fail "the launcher window did not open"
    e2e_finish
fi
screenshot accented-launcher
focus_window "Velkan Launcher" && press_key Return
wait_for_exit "$launcher_pid" 30 || fail "the launcher was still running 30 s after the press"

expect_batch_ran accented "$game"
wait_for_file "$game/ghostrecon-started.txt" 10
printf '"%s\\ghostrecon.exe"\r\n%s\r\n' "$game_path" "$game_path" | ansi \
    >"$E2E_WORK/ghostrecon-started.expected"
expect_file "game start" "$E2E_WORK/ghostrecon-started.expected" "$game/ghostrecon-started.txt"

# Both options files were read: the game's settings come back, and the mod's choices (intro on,
# window mode off, frame rate on) reach both files.
sed "s|<PlayerName>Kovac<|<PlayerName>$player<|" "$fixtures/options.expected.xml" | ansi \
    >"$E2E_WORK/options.expected"
expect_file "options.xml" "$E2E_WORK/options.expected" "$game/options.xml"
expect_mod_options accented "$game" FALSE TRUE FALSE TRUE
expect_fixed_files accented "$game"

e2e_finish
