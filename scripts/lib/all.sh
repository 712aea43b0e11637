# shellcheck shell=bash source-path=SCRIPTDIR source-path=SCRIPTDIR/lib source-path=SCRIPTDIR/../../scripts/lib
# The scripts' shared library, one file here for each concern, sourced by the commands of
# scripts/, the end-to-end tests and the test of a second build. This file sources every part,
# for a script that runs the real launcher under Wine on a virtual X display of its own and
# looks at it from outside with velkan-probe.exe.

E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The source paths of the first line let shellcheck follow the parts from this file itself, from
# the scripts of scripts/ and from the tests two folders down.
# shellcheck source=retry.sh
source "$E2E_SOURCE_DIR/scripts/lib/retry.sh"
# shellcheck source=ids.sh
source "$E2E_SOURCE_DIR/scripts/lib/ids.sh"
# shellcheck source=wine.sh
source "$E2E_SOURCE_DIR/scripts/lib/wine.sh"
# shellcheck source=session.sh
source "$E2E_SOURCE_DIR/scripts/lib/session.sh"
# shellcheck source=game.sh
source "$E2E_SOURCE_DIR/scripts/lib/game.sh"
# shellcheck source=probe.sh
source "$E2E_SOURCE_DIR/scripts/lib/probe.sh"
# shellcheck source=layout.sh
source "$E2E_SOURCE_DIR/scripts/lib/layout.sh"
# shellcheck source=input.sh
source "$E2E_SOURCE_DIR/scripts/lib/input.sh"
# shellcheck source=verdict.sh
source "$E2E_SOURCE_DIR/scripts/lib/verdict.sh"
