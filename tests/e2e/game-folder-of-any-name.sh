#!/usr/bin/env bash
# Game folders whose names hold percent signs, escapes of an address ("%20") and names of
# variables of the environment between percent signs, beside the other characters that a
# folder's name may hold, in the C locale, where Wine's ANSI code page is Windows-1252. In each
# the launcher reads both options files from the folder as its name stands (the window shows the
# saved choices, not those of the folder where an address of that name would lead), and the
# launch writes the four files, runs the mod's batch file and starts the game by its whole path,
# as in any other folder (see game-folder-of-any-name.lib.sh). The code pages that need another
# locale have tests of their own, game-folder-in-code-page-*.sh.
# Usage: game-folder-of-any-name.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
# shellcheck source=SCRIPTDIR/game-folder-of-any-name.lib.sh
source "$(dirname "$0")/game-folder-of-any-name.lib.sh"
e2e_start_test "$@"
use_locale C

# case|game folder|the folder that the game folder's name, taken for an address, names instead
# (- for none). The folder of "variables" begins with a letter, so that its short form holds no
# percent sign: where it does (a name that begins with "%"), Wine's interpreter expands the
# batch file's own folder once more, and a batch file that names it through %~dp0 cannot run
# (the README says so).
while IFS='|' read -r name folder decoy; do
    launch_in_folder "$name" 1252 "$folder" "$decoy"
done <<'CASES'
escapes|Ghost%20Recon%20Gold|Ghost Recon Gold
lone-percent|Ghost Recon 100%|-
variables|Velkan %PATH% %WINDIR% and 50%%|-
other-characters|Ghost Recon ^1 !2! & #3 (x86) ;,=+'`~[]{}@$|-
accented|Jeux été 100%/Édition %25%41|Jeux été 100%/Édition %A
CASES

e2e_finish
