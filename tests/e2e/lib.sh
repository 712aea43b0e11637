# shellcheck shell=bash source-path=SCRIPTDIR source-path=SCRIPTDIR/../tests/e2e
# The helpers of the end-to-end tests, the demo and the benchmarks, one file of tests/e2e/lib/
# for each concern. A test runs the real launcher under Wine on a virtual X display of its own
# and looks at it from outside with velkan-probe.exe.

E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The source paths of the first line let shellcheck follow the parts both from the tests here
# and from the scripts of scripts/.
# shellcheck source=lib/retry.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/retry.sh"
# shellcheck source=lib/ids.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/ids.sh"
# shellcheck source=lib/wine.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/wine.sh"
# shellcheck source=lib/session.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/session.sh"
# shellcheck source=lib/game.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/game.sh"
# shellcheck source=lib/probe.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/probe.sh"
# shellcheck source=lib/layout.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/layout.sh"
# shellcheck source=lib/input.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/input.sh"
# shellcheck source=lib/verdict.sh
source "$E2E_SOURCE_DIR/tests/e2e/lib/verdict.sh"
