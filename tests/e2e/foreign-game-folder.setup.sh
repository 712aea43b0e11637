#!/usr/bin/env bash
# Run by root before foreign-game-folder.sh: lays out its game installations under E2E_ROOT_MADE
# with owners and rights that a player cannot give, each a copy of the demo installation with the
# stand-ins, the options fixture and earlier versions of the mod's two files of the game folder.
# The stand-ins' records are laid out empty, so that they can be written where no file can be
# added.
#   shared-installation     root's game and mod folders, which take no new files from the
#                           player, with files that everyone may change
#   options-not-theirs      the same, but options.xml only root may change
#   file-not-theirs         the player's own folders, but modsset.txt only root may change
# Usage: foreign-game-folder.setup.sh LAUNCHER_EXE INSPECT_EXE WORK_DIR GAME_STAND_IN HOLD_FILE_EXE
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
E2E_GAME=$4
made=${E2E_ROOT_MADE:?E2E_ROOT_MADE must name the folder to lay out}
player=${E2E_PLAYER:?E2E_PLAYER must name the player account}
fixtures="$(dirname "$0")/fixtures"

# lay_out CASE: the installation of a case, as root's, its folders open to read and its files
# to change by everyone.
lay_out() {
    local game="$made/$1/Ghost Recon"
    game_with_stand_ins "$game" "$fixtures/options.xml"
    write_crlf "$game/vk_unlockedheroes.xml" '<UnlockedHeroes/>'
    write_crlf "$game/modsset.txt" '// an earlier list'
    share_with_everyone "$made/$1" "$game"
}

lay_out shared-installation

lay_out options-not-theirs
chmod 0644 "$made/options-not-theirs/Ghost Recon/options.xml"

lay_out file-not-theirs
chown -R "$player:$player" "$made/file-not-theirs"
chown root:root "$made/file-not-theirs/Ghost Recon/modsset.txt"
chmod 0644 "$made/file-not-theirs/Ghost Recon/modsset.txt"
