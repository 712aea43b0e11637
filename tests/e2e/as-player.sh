#!/usr/bin/env bash
# Runs an end-to-end script as a player runs the launcher: as an ordinary account, never as root.
#
# Run by an ordinary user, the script simply runs. Run by root (as CI runs the tests), the
# throwaway account velkan-player is made when missing, and the script runs as that account on
# copies that it can read: the end-to-end scripts with their fixtures, the fixtures that they
# share with the host tests (tests/fixtures/), the scripts' shared library (scripts/lib/), the
# launcher's resource header, the demo installation and the programs among the arguments, under
# E2E_STAGE, which the account owns. Its Wine prefix and home lie
# there too. WORK, the test's folder of screenshots and logs, is worked in there and copied back
# afterwards. Root only sets up what a player could not: with --root-setup SETUP, the script
# SETUP (of tests/e2e/) runs as root first and makes under E2E_ROOT_MADE what the test needs of
# folders owned by another account; run by an ordinary user, that test is skipped.
#
# With --remove-stage, E2E_STAGE is removed afterwards (after the last test).
#
# Usage: as-player.sh [--root-setup SETUP] [--remove-stage] WORK|- SCRIPT [ARGS...]
# WORK also stands among ARGS; "-" when the script keeps no work folder.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/player.sh
source "$source_dir/scripts/lib/player.sh"
# shellcheck source=SCRIPTDIR/../../scripts/lib/verdict.sh
source "$source_dir/scripts/lib/verdict.sh"

root_setup=
remove_stage=0
while true; do
    case ${1:-} in
    --root-setup)
        root_setup=$2
        shift 2
        ;;
    --remove-stage)
        remove_stage=1
        shift
        ;;
    *) break ;;
    esac
done
work=$1
script=$2
shift 2

if [ "$(id -u)" -ne 0 ]; then
    if [ -n "$root_setup" ]; then
        e2e_skip "only root can lay out folders owned by another account, as this test needs"
    fi
    exec bash "$here/$script" "$@"
fi

: "${E2E_STAGE:?E2E_STAGE must name the folder where the player account works}"

make_player_account || exit 1

# The stage lies in a folder of root's own, so that no other account can put anything in its way.
base=$(dirname "$E2E_STAGE")
install -d -o root -g root -m 0755 "$base" || exit 1
if [ "$(stat -c %u "$base")" -ne 0 ]; then
    echo "error: $base is not owned by root" >&2
    exit 1
fi
install -d -o "$E2E_PLAYER" -g "$E2E_PLAYER" -m 0755 "$E2E_STAGE" "$E2E_STAGE/home" \
    "$E2E_STAGE/bin" "$E2E_STAGE/work" || exit 1
# The sockets of X displays: the directory that X servers share, as a system makes it.
install -d -m 1777 /tmp/.X11-unix || exit 1

# Fresh copies of the scripts and of the library that they source, of the fixtures that they
# share with the host tests, of the resource header that they take ids from and of the demo
# installation, as the account's own, in the places they have in the source tree.
rm -rf "$E2E_STAGE/src"
mkdir -p "$E2E_STAGE/src/tests" "$E2E_STAGE/src/scripts" "$E2E_STAGE/src/res" || exit 1
cp -R "$source_dir/tests/e2e" "$E2E_STAGE/src/tests/e2e" &&
    cp -R "$source_dir/tests/fixtures" "$E2E_STAGE/src/tests/fixtures" &&
    cp -R "$source_dir/scripts/lib" "$E2E_STAGE/src/scripts/lib" &&
    cp "$source_dir/res/resource.h" "$E2E_STAGE/src/res/resource.h" &&
    cp -R "$source_dir/demo" "$E2E_STAGE/src/demo" || exit 1

staged_work=-
if [ "$work" != - ]; then
    staged_work="$E2E_STAGE/work/$(basename "$work")"
fi
args=()
for arg in "$@"; do
    if [ "$arg" = "$work" ]; then
        args+=("$staged_work")
    elif [ -f "$arg" ]; then
        cp "$arg" "$E2E_STAGE/bin/" || exit 1
        args+=("$E2E_STAGE/bin/$(basename "$arg")")
    else
        args+=("$arg")
    fi
done
chown -R "$E2E_PLAYER:$E2E_PLAYER" "$E2E_STAGE/src" "$E2E_STAGE/bin" || exit 1

root_made=
if [ -n "$root_setup" ]; then
    root_made="$E2E_STAGE/root-made/$(basename "$script" .sh)"
    rm -rf "$root_made"
    mkdir -p "$root_made" || exit 1
    E2E_ROOT_MADE=$root_made E2E_PLAYER=$E2E_PLAYER bash "$E2E_STAGE/src/tests/e2e/$root_setup" \
        "${args[@]}" || exit 1
fi

# The account starts in a folder of its own: the folder that the tests were started from may be
# one that only root may enter (a clone in root's home), and Wine would start elsewhere.
cd "$E2E_STAGE" || exit 1
runuser -u "$E2E_PLAYER" -- env -u XDG_RUNTIME_DIR -u XAUTHORITY HOME="$E2E_STAGE/home" \
    USER="$E2E_PLAYER" LOGNAME="$E2E_PLAYER" WINEPREFIX="$E2E_STAGE/wineprefix" \
    E2E_ROOT_MADE="$root_made" bash "$E2E_STAGE/src/tests/e2e/$script" "${args[@]}"
status=$?

if [ "$work" != - ] && [ -d "$staged_work" ]; then
    rm -rf "$work"
    mkdir -p "$(dirname "$work")"
    cp -R "$staged_work" "$work"
    echo "artefacts copied to $work"
fi
if [ -n "$root_made" ]; then
    rm -rf "$root_made"
fi
if [ "$remove_stage" = 1 ]; then
    rm -rf "$E2E_STAGE"
fi
exit "$status"
