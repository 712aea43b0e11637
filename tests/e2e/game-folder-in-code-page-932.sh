#!/usr/bin/env bash
# A game folder of any name in the double-byte code page 932, Wine's ANSI code page in a Japanese
# locale, whose letters may end in the byte of a backslash ("表" is 0x95 0x5C), beside percent
# signs, an escape of an address and a variable's name between percent signs. The launcher reads
# both options files from the folder as its name stands and launches as from any other folder
# (see game-folder-of-any-name.lib.sh). The locale is made with localedef where the system lacks
# it; where it cannot be made, the test is skipped.
# Usage: game-folder-in-code-page-932.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
# shellcheck source=SCRIPTDIR/game-folder-of-any-name.lib.sh
source "$(dirname "$0")/game-folder-of-any-name.lib.sh"
e2e_start_test "$@"
use_locale_or_skip ja_JP

launch_in_folder double-byte 932 'ソフト表 100%/Ghost Recon %41 %PATH%' \
    'ソフト表 100%/Ghost Recon A %PATH%'

e2e_finish
