# shellcheck shell=bash
# The ids of the launcher's resources, as variables of the names that res/resource.h gives them
# (IDC_START, IDD_ABOUTBOX, ...): the header that the resource script and the code share is read
# here too, so that the scripts name controls and templates as the code does.

# Each "#define NAME VALUE" of a number, in parentheses or not.
while read -r name value; do
    declare -g "$name=$((value))"
done < <(sed -nE 's/^#define +(ID[A-Z0-9_]+) +\(?(-?[0-9A-Fa-fx]+)\)?$/\1 \2/p' \
    "$E2E_SOURCE_DIR/res/resource.h")

# The system's own id of an OK button, which the about box's button has.
# shellcheck disable=SC2034 # read by the scripts that source this file
IDOK=1
