#!/usr/bin/env bash
# The launcher is one Windows GUI executable that runs on a bare system: it may load system
# DLLs only, never a compiler's run-time DLL that a player would not have; it is small, carries
# no symbols and names no execution level. IMAGE says which build it is: pe32-i386 for the
# 32-bit program that players get, pe32plus-x86-64 for its twin.
# Usage: executable-imports.sh LAUNCHER_EXE OBJDUMP IMAGE
set -uo pipefail
exe=$1
objdump=$2
image=$3
# shellcheck source=SCRIPTDIR/../../scripts/lib/verdict.sh
source "$(dirname "$0")/../../scripts/lib/verdict.sh"

headers=$(mktemp)
trap 'rm -f "$headers"' EXIT
if ! "$objdump" -p "$exe" >"$headers" 2>&1; then
    cat "$headers"
    exit 1
fi

case $image in
pe32-i386) format=pei-i386 magic='010b[[:space:]]+\(PE32\)' ;;
pe32plus-x86-64) format=pei-x86-64 magic='020b[[:space:]]+\(PE32\+\)' ;;
*)
    echo "unknown image kind '$image'"
    exit 2
    ;;
esac
grep -q "file format $format" "$headers" ||
    fail "not a $format image: $(grep 'file format' "$headers")"
grep -Eq "^Magic[[:space:]]+$magic" "$headers" || fail "not $image: $(grep '^Magic' "$headers")"
grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]+\(Windows GUI\)' "$headers" ||
    fail "not a GUI program: $(grep '^Subsystem' "$headers")"

mapfile -t imports < <(sed -n 's/^[[:space:]]*DLL Name: //p' "$headers")
echo "imports: ${imports[*]}"
[ ${#imports[@]} -gt 0 ] || fail "no imported DLL found"
for dll in "${imports[@]}"; do
    case ${dll,,} in
    kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | ole32.dll | oleaut32.dll | \
        msvcrt.dll | comctl32.dll | shell32.dll | shlwapi.dll | comdlg32.dll | version.dll) ;;
    *) fail "imports $dll, which is not part of Windows" ;;
    esac
done

# Players download it: at most 1 MiB, and without symbols, which stay beside the build in a
# .debug file that the program links to.
size=$(stat -c %s "$exe")
echo "size: $size bytes"
[ "$size" -le 1048576 ] || fail "$size bytes, more than 1 MiB (1048576 bytes)"
flags=$("$objdump" -f "$exe" | sed -n '/^architecture:/{n;p}')
case " ${flags//,/ } " in
*" HAS_SYMS "*) fail "not stripped: it carries a symbol table ($flags)" ;;
esac
grep -Eq '^[[:space:]]*[0-9]+[[:space:]]+\.gnu_debuglink[[:space:]]' <("$objdump" -h "$exe") ||
    fail "no link to its symbols (.gnu_debuglink)"

# It names no execution level: a game under Program Files is a program from before Vista,
# whose writes there Windows sends to the player's VirtualStore, and the launcher's writes must
# go to the same place. A manifest asking for any level, even asInvoker, would end that.
level=requestedExecutionLevel
wide= # the same in UTF-16
for ((i = 0; i < ${#level}; i++)); do
    wide+="${level:i:1}\\x00"
done
if LC_ALL=C grep -aqP "$level|$wide" "$exe"; then
    fail "a manifest names an execution level (requestedExecutionLevel)"
fi

[ "$e2e_failures" -eq 0 ] || exit 1
echo passed
