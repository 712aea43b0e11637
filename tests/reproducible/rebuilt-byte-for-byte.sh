#!/usr/bin/env bash
# The program that players get is built a second time from a copy of the same sources, and both
# builds must agree byte for byte: the executable and its .debug file. The second build differs
# from the first in everything that a reproducible build must not show: the folder of the
# sources and of the build (and where the build folder lies: outside the sources), the clock
# (later, and in another time zone), the umask and the home folder, and, when root runs the
# tests, the user: it runs as the players' throwaway account. The moment of the sources is the
# one thing the two builds share: SOURCE_DATE_EPOCH, which the first build took and which both
# files must carry as their time stamp.
#
# Only the program is built again, not the tests and tools around it.
# Usage: rebuilt-byte-for-byte.sh SOURCE_DIR BUILD_DIR PROGRAM SOURCE_DATE_EPOCH
set -uo pipefail
source_dir=$1
build_dir=$2
program=$3
source_date_epoch=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/verdict.sh
source "$here/../../scripts/lib/verdict.sh"
# shellcheck source=SCRIPTDIR/../../scripts/lib/player.sh
source "$here/../../scripts/lib/player.sh"
# shellcheck source=SCRIPTDIR/../../scripts/lib/retry.sh
source "$here/../../scripts/lib/retry.sh"

run_as=()
if [ "$(id -u)" -eq 0 ]; then
    make_player_account || exit 1
    run_as=(runuser -u "$E2E_PLAYER" --)
    work=$(mktemp -d /var/tmp/velkan-rebuilt.XXXXXX) || exit 1
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/velkan-rebuilt.XXXXXX") || exit 1
fi
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

# The sources as a fresh clone has them: without the history and without any build folder.
sources=$work/the-same-sources-elsewhere
mkdir -p "$sources" "$work/home" || exit 1
excludes=(--exclude=./.git --exclude=./build)
inside=$(realpath --relative-to="$source_dir" "$build_dir")
case $inside in
.. | ../*) ;;
*) excludes+=("--exclude=./$inside") ;;
esac
tar -C "$source_dir" "${excludes[@]}" -cf - . | tar -C "$sources" -xf - || exit 1
if [ ${#run_as[@]} -ne 0 ]; then
    chown -R "$E2E_PLAYER:$E2E_PLAYER" "$work" || exit 1
fi

# later_than SECONDS: whether the clock has passed SECONDS since 1970.
later_than() {
    [ "$(date +%s)" -gt "$1" ]
}

# A later clock than the first build's, by more than the one second that a time stamp tells.
first_built=$(stat -c %Y "$program")
retry_until 5 0.2 later_than $((first_built + 1))
echo "first build: $(dirname "$program"), $(date -u -d "@$first_built" '+%F %T UTC'), user $(id -un)"
echo "second build: $work/build from $sources, $(date -u '+%F %T UTC'), user $(
    "${run_as[@]}" id -un)"
echo "moment of the sources (SOURCE_DATE_EPOCH): $source_date_epoch"

# shellcheck disable=SC2016 # $1, the build folder, is the inner shell's
build='umask 077 && cmake --preset windows -B "$1" &&
    cmake --build "$1" --target velkan_exe --parallel 2'
if ! (cd "$sources" && "${run_as[@]}" env HOME="$work/home" TZ=VLK-13:45 LC_ALL=C \
    SOURCE_DATE_EPOCH="$source_date_epoch" bash -c "$build" - "$work/build") \
    >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    fail "the second build failed"
    exit 1
fi

name=$(basename "$program")
for file in "$name" "$name.debug"; do
    python3 "$here/same-bytes.py" --date "$source_date_epoch" "$(dirname "$program")/$file" \
        "$work/build/$file" || fail "$file differs between the two builds"
done

[ "$e2e_failures" -eq 0 ] || exit 1
echo passed
