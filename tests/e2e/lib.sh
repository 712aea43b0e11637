# shellcheck shell=bash
# The helpers of the end-to-end tests, the demo and the benchmarks, one file of tests/e2e/lib/
# for each concern. A test runs the real launcher under Wine on a virtual X display of its own
# and looks at it from outside with velkan-probe.exe.

E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for e2e_part in wine session game probe input verdict; do
    # shellcheck source=/dev/null
    source "$E2E_SOURCE_DIR/tests/e2e/lib/$e2e_part.sh"
done
unset e2e_part
