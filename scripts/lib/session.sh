# shellcheck shell=bash
# The life of one end-to-end run: its work folder, a virtual X display of its own, the Wine of
# the program under test, the programs it starts and their end. Everything that a run starts
# is remembered by pid and ended on every way out; wineserver is only ever told about the run's
# own WINEPREFIX.
#
# Every wine command writes into a file of the work folder, never into a pipe: the wineserver
# and the services that a command starts inherit its output, and would hold a pipe open long
# after the command itself has ended.

e2e_started_pids=()
e2e_xvfb_pid=
program_pid=
launcher_pid=
# The screen of a run's virtual display, in pixels.
E2E_SCREEN_WIDTH=1024
E2E_SCREEN_HEIGHT=768
# Set to 1, the clean-up also removes the prefix (the benchmarks' prefix lives as long as they do).
E2E_REMOVE_PREFIX=${E2E_REMOVE_PREFIX:-0}

# e2e_init EXE INSPECT WORK [GAME [MORE...]]: remembers the programs (GAME: the stand-in game that
# tests of a launch install; MORE is left to the test), empties the work folder and arms the
# clean-up. WINEPREFIX must name a throwaway prefix (the one the test fixture made), so that
# nothing here ever touches a player's own prefix.
e2e_init() {
    E2E_EXE=$1
    E2E_INSPECT=$2
    E2E_WORK=$3
    E2E_GAME=${4:-}
    if [ -z "${WINEPREFIX:-}" ]; then
        echo "error: WINEPREFIX must name a throwaway prefix" >&2
        exit 2
    fi
    rm -rf "$E2E_WORK"
    mkdir -p "$E2E_WORK/logs"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
}

# e2e_cleanup: ends what the run started, the Wine processes of its prefix and its display.
e2e_cleanup() {
    local status=$?
    local pid
    for pid in "${e2e_started_pids[@]}"; do
        stop_process "$pid"
    done
    # Ends the Wine processes of this prefix only, the desktop process included, so that the
    # next test starts a fresh one on its own display.
    wineserver -k >"$E2E_WORK/logs/wineserver-kill.log" 2>&1 || true
    timeout 30 wineserver -w >"$E2E_WORK/logs/wineserver-wait.log" 2>&1 || true
    if [ "$E2E_REMOVE_PREFIX" = 1 ]; then
        rm -rf "$WINEPREFIX"
    fi
    if [ -n "$e2e_xvfb_pid" ]; then
        stop_process "$e2e_xvfb_pid"
    fi
    exit "$status"
}

# e2e_start_test ARGS...: e2e_init, then a display of the test's own. A test whose Wine cannot
# run here ends as skipped, with the reason.
e2e_start_test() {
    e2e_skip_without_wine
    e2e_init "$@"
    start_display || exit 1
}

# start_display: a fresh Xvfb on a display number that no other run holds; exports DISPLAY.
# Numbers are drawn at random so that a display left over from an earlier run is never reused.
start_display() {
    local attempt number
    for attempt in 1 2 3 4 5 6 7 8; do
        number=$((1000 + RANDOM % 30000))
        if [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; then
            continue
        fi
        Xvfb ":$number" -screen 0 "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}x24" -nolisten tcp \
            >"$E2E_WORK/logs/xvfb-$attempt.log" 2>&1 &
        e2e_xvfb_pid=$!
        if retry_until 10 0.1 display_answers "$number"; then
            export DISPLAY=":$number"
            return 0
        fi
        stop_process "$e2e_xvfb_pid"
        e2e_xvfb_pid=
    done
    echo "error: no virtual display could be started" >&2
    return 1
}

# display_answers NUMBER: whether the run's X server answers on that display; of no use to wait
# for once it has ended.
display_answers() {
    kill -0 "$e2e_xvfb_pid" 2>/dev/null || return "$E2E_NO_USE"
    xdpyinfo -display ":$1" >/dev/null 2>&1
}

# wine_logged NAME COMMAND...: runs a Wine command with its output in logs/NAME.log.
wine_logged() {
    local name=$1
    shift
    "$@" </dev/null >"$E2E_WORK/logs/$name.log" 2>&1
}

# wine_output NAME COMMAND...: runs a Wine command for what it answers, and prints its standard
# output alone, without carriage returns; that output is kept in logs/NAME.out and the command's
# diagnostics, which Wine mixes with nothing of the answer, in logs/NAME.log. Fails as the
# command does.
wine_output() {
    local name=$1
    shift
    "$@" </dev/null >"$E2E_WORK/logs/$name.out" 2>"$E2E_WORK/logs/$name.log" || return 1
    tr -d '\r' <"$E2E_WORK/logs/$name.out"
}

# wine_value NAME COMMAND...: prints the one value that a Wine command answers on its standard
# output. An answer of anything but one line that holds something fails, and the command with
# all that it said goes to standard error.
wine_value() {
    local name=$1 answer
    shift
    if answer=$(wine_output "$name" "$@") && [ -n "$answer" ] && [[ $answer != *$'\n'* ]]; then
        printf '%s\n' "$answer"
        return 0
    fi
    unexpected_answer "$name" "one value" "$@"
}

# unexpected_answer NAME WANTED COMMAND...: says on standard error that COMMAND, run by
# wine_output as NAME, did not answer WANTED, with all that it said; fails.
unexpected_answer() {
    local name=$1 wanted=$2
    shift 2
    {
        echo "error: '$*' did not answer $wanted; its standard output:"
        cat -A "$E2E_WORK/logs/$name.out"
        echo "and its diagnostics:"
        cat "$E2E_WORK/logs/$name.log"
    } >&2
    return 1
}

# registry_value NAME KEY VALUE: prints the data of one value of the prefix's registry, as the
# line of reg query's answer that names it holds it. Anything but exactly one such line fails.
registry_value() {
    local name=$1 answer lines
    answer=$(wine_output "$name" e2e_wine reg query "$2" /v "$3") || {
        unexpected_answer "$name" "the value $3" reg query "$2" /v "$3"
        return 1
    }
    lines=$(grep -E "^ +$3 +REG_[A-Z_]+ +" <<<"$answer")
    if [ -z "$lines" ] || [[ $lines == *$'\n'* ]]; then
        unexpected_answer "$name" "one line naming $3" reg query "$2" /v "$3"
        return 1
    fi
    sed -E "s/^ +$3 +REG_[A-Z_]+ +//" <<<"$lines"
}

# start_program EXE LOG: starts a Windows program in the background from the work folder, its
# output appended to logs/LOG.log; sets program_pid.
start_program() {
    (cd "$E2E_WORK" && exec "${E2E_WINE[@]}" "$1") </dev/null >>"$E2E_WORK/logs/$2.log" 2>&1 &
    program_pid=$!
    e2e_started_pids+=("$program_pid")
}

# start_launcher: starts the launcher in the background from the work folder; sets launcher_pid.
start_launcher() {
    start_program "$E2E_EXE" launcher
    launcher_pid=$program_pid
}

# stop_process PID: ends a process that the run started, if it still runs, and waits for its end.
stop_process() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# wait_for_exit PID SECONDS: whether the process ended in time.
wait_for_exit() {
    retry_until "$2" 0.2 process_ended "$1" || return 1
    wait "$1" 2>/dev/null || true
}

# expect_all_ended WHAT: every Wine process of the run's prefix ends within a minute, the
# launcher and all that it started, so that none of them can change a file any more and a check
# made afterwards sees all that they did.
expect_all_ended() {
    timeout 60 wineserver -w >>"$E2E_WORK/logs/wineserver-idle.log" 2>&1 ||
        fail "$1: Wine's processes were still running a minute later"
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# wait_for_file FILE SECONDS: whether FILE exists and holds something within SECONDS (a record
# may have been laid out empty beforehand, where its folder takes no new files).
wait_for_file() {
    retry_until "$2" 0.2 test -s "$1"
}

# milliseconds_since START: the time since START, a value of $EPOCHREALTIME, in milliseconds.
milliseconds_since() {
    local now=$EPOCHREALTIME
    echo $(((${now/./} - ${1/./}) / 1000))
}
