# shellcheck shell=bash
# The launcher's folder in the player's own local application data, where it keeps the copy of
# a file's old text while it writes the file where it stands in a folder that takes no new files.
# Shared by the tests of such game folders. Sourced after scripts/lib/all.sh.

# players_launcher_folder: prints the Unix path of "<local application data>\Velkan Launcher" of
# the prefix's user, local application data as Wine itself names it.
players_launcher_folder() {
    local local_data unix
    local_data=$(wine_value local-app-data e2e_wine cmd /c echo '%LOCALAPPDATA%') || return 1
    if [[ ! $local_data =~ ^[A-Za-z]:\\ ]]; then
        echo "error: Wine named no local application data: '$local_data'" >&2
        return 1
    fi
    unix=$(wine_value local-app-data-unix e2e_wine winepath -u "$local_data") || return 1
    printf '%s/Velkan Launcher\n' "${unix%/}"
}

# players_copy_name TARGET PID: the name under which a launcher of process PID keeps there the
# copy of the old text of TARGET, the file's full Windows path as the launcher names it: the
# file's name, the FNV-1a 64-bit hash of that path with its ASCII letters in lower case, as 16
# lower-case hex digits, and the process. Only paths of ASCII characters, which every code page
# writes alike, are named here.
players_copy_name() {
    local hash
    hash=$(python3 -c '
import sys
value = 14695981039346656037
for byte in sys.argv[1].encode("ascii").lower():
    value = ((value ^ byte) * 1099511628211) % 2**64
print(f"{value:016x}")
' "$1") || return 1
    printf '%s.%s.copy~%s\n' "${1##*\\}" "$hash" "$2"
}

# expect_no_copies_kept WHAT FOLDER: the launcher's folder FOLDER of the player holds nothing,
# or is not there at all.
expect_no_copies_kept() {
    if [ -e "$2" ] || [ -L "$2" ]; then
        if [ ! -d "$2" ]; then
            fail "$1: $2 is not a folder"
        else
            expect_equal "$1: the launcher's folder of the player" "" "$(folder_listing "$2")"
        fi
    fi
}
