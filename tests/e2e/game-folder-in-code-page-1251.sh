#!/usr/bin/env bash
# A game folder of any name in Windows-1251, Wine's ANSI code page in a Russian locale: Cyrillic
# letters beside percent signs, an escape of an address and a variable's name between percent
# signs. The launcher reads both options files from the folder as its name stands and launches as
# from any other folder (see game-folder-of-any-name.lib.sh). The locale is made with localedef
# where the system lacks it; where it cannot be made, the test is skipped.
# Usage: game-folder-in-code-page-1251.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
# shellcheck source=SCRIPTDIR/game-folder-of-any-name.lib.sh
source "$(dirname "$0")/game-folder-of-any-name.lib.sh"
e2e_start_test "$@"
use_locale_or_skip ru_RU

launch_in_folder cyrillic 1251 'Игры 100%/Ghost Recon %20%WINDIR%' \
    'Игры 100%/Ghost Recon  %WINDIR%'

e2e_finish
