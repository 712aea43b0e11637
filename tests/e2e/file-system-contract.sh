#!/usr/bin/env bash
# The table of what each step on files does (tests/contract/), walked on the real Windows backend
# under Wine by file-system-contract.exe. The program lays out each case's folder but for its
# symbolic links, which a program cannot make under Wine: it names them, and they are made here,
# one of them to a file on a drive that is not mounted. Then it takes each case's step and says
# for each whether it gave what the case expects; its last line is the verdict.
# Usage: file-system-contract.sh CONTRACT_EXE WORK_DIR
set -uo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/lib/all.sh
source "$(dirname "$0")/../../scripts/lib/all.sh"
# The program stands where the launcher stands in the other tests; there is no probe.
e2e_start_test "$1" - "$2"

root="$E2E_WORK/cases"
mkdir -p "$root" || exit 1
root_path=$(windows_path "$root") || exit 1
if ! links=$(wine_output layout e2e_wine "$E2E_EXE" layout "$root_path"); then
    unexpected_answer layout "the links to make" "$E2E_EXE" layout "$root_path"
    exit 1
fi
while read -r kind link target; do
    if [ "$kind" != link ] || [ -z "$target" ]; then
        fail "the layout named no link: '$kind $link $target'"
        continue
    fi
    ln -s "$target" "$root/$link" || fail "no link $link could be made"
done <<<"$links"

if ! wine_output run e2e_wine "$E2E_EXE" run "$root_path" >"$E2E_WORK/cases.txt"; then
    unexpected_answer run "a line for each case" "$E2E_EXE" run "$root_path"
    exit 1
fi
grep -v '^ok ' "$E2E_WORK/cases.txt"
verdict=$(tail -n 1 "$E2E_WORK/cases.txt")
[[ $verdict == "verdict: all "*" cases hold on Wine" ]] || fail "the table does not hold: $verdict"

e2e_finish
