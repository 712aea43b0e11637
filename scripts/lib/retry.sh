# shellcheck shell=bash
# The one way the scripts wait: a command tried again until it succeeds or a deadline passes.

# The status by which a command tried by retry_until says that waiting longer is of no use.
E2E_NO_USE=100

# retry_until SECONDS PAUSE COMMAND [ARGS...]: runs COMMAND, then again after PAUSE seconds,
# until it succeeds or SECONDS have passed since the first try, which always runs. 0 when it
# succeeded, 1 when time ran out, E2E_NO_USE as soon as COMMAND returns it.
retry_until() {
    local deadline=$((SECONDS + $1)) pause=$2 status
    shift 2
    while true; do
        "$@" && return 0 || status=$?
        if ((status == E2E_NO_USE)); then
            return "$status"
        fi
        if ((SECONDS >= deadline)); then
            return 1
        fi
        sleep "$pause"
    done
}
