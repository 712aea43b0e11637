#!/usr/bin/env bash
# Run by root before dead-copy-in-players-folder.sh: lays out under E2E_ROOT_MADE a game
# installation in root's game and mod folders, which take no new files from the player, with
# files that everyone may change: a copy of the demo installation with the stand-ins, the options
# fixture and earlier versions of the mod's two files of the game folder. The stand-ins' records
# are laid out empty, so that they can be written where no file can be added.
# Usage: dead-copy-in-players-folder.setup.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
E2E_GAME=$4
made=${E2E_ROOT_MADE:?E2E_ROOT_MADE must name the folder to lay out}
fixtures="$(dirname "$0")/fixtures"

game="$made/Ghost Recon"
game_with_stand_ins "$game" "$fixtures/options.xml"
write_crlf "$game/vk_unlockedheroes.xml" '<UnlockedHeroes>' \
    $'\t<Hero>a_hero_of_their_own.atr</Hero>' $'\t<Hero>another_of_their_heroes.atr</Hero>' \
    '</UnlockedHeroes>'
write_crlf "$game/modsset.txt" '// an earlier list'
share_with_everyone "$made" "$game"
