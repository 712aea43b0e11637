# shellcheck shell=bash
# A test's expectations and its verdict.

e2e_failures=0

# The exit status by which a test tells CTest that it was skipped. It is written here alone:
# tests/e2e/CMakeLists.txt reads this line for the tests' SKIP_RETURN_CODE.
E2E_SKIPPED=77

# e2e_skip REASON: ends the test as skipped, saying why.
e2e_skip() {
    echo "skipped: $1"
    exit "$E2E_SKIPPED"
}

# fail MESSAGE: records a failed expectation; the test goes on to show every difference.
fail() {
    echo "FAIL: $*"
    e2e_failures=$((e2e_failures + 1))
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
    if [ "$2" != "$3" ]; then
        fail "$1: expected '$2', got '$3'"
    fi
}

# expect_file WHAT EXPECTED ACTUAL: the file ACTUAL holds exactly the bytes of the file EXPECTED;
# a difference is shown line by line, with tabs as ^I and line ends as ^M$.
expect_file() {
    if [ ! -f "$3" ]; then
        fail "$1: $3 was not written"
    elif ! cmp -s "$2" "$3"; then
        fail "$1: $3 differs from the expected bytes:"
        diff <(cat -A "$2") <(cat -A "$3") | head -n 40
    fi
}

# e2e_finish: the test's verdict as its exit status.
e2e_finish() {
    if [ "$e2e_failures" -ne 0 ]; then
        echo "$e2e_failures expectation(s) failed; artefacts in $E2E_WORK"
        exit 1
    fi
    echo "passed; artefacts in $E2E_WORK"
    exit 0
}
