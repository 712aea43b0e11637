# shellcheck shell=bash
# Looking at the launcher from outside with velkan-probe.exe, and reading its reports.

# inspect FILE ARGS...: runs velkan-probe.exe with ARGS; its report goes into FILE.
inspect() {
    local file=$1
    shift
    e2e_wine "$E2E_INSPECT" "$@" </dev/null >"$file" 2>>"$E2E_WORK/logs/inspect.log"
}

# wait_for_report FILE PATTERN SECONDS ARGS...: repeats an inspection until a line of its
# report matches the extended regular expression PATTERN. The last report stays in FILE.
wait_for_report() {
    local file=$1 pattern=$2 seconds=$3
    shift 3
    if ! retry_until "$seconds" 0.5 report_matches "$file" "$pattern" "$@"; then
        echo "timed out after ${seconds}s waiting for /$pattern/ in: velkan-probe $*"
        cat "$file"
        return 1
    fi
}

# report_matches FILE PATTERN ARGS...: one inspection into FILE, and whether a line matches.
report_matches() {
    local file=$1 pattern=$2
    shift 2
    inspect "$file" "$@" || true
    grep -Eq -- "$pattern" "$file" 2>/dev/null
}

# wait_for_message_box FILE TITLE EXPECTED SECONDS: whether the message box so titled shows as
# the one report line EXPECTED within SECONDS. A box shows its parts one after the other as it
# opens, its icon among the last, so it is looked at again until it shows them all; the last
# report stays in FILE. Whether a box was there at all, the caller tells from FILE.
wait_for_message_box() {
    retry_until "$4" 0.25 report_is "$1" "$3" msgbox "$2"
}

# report_is FILE EXPECTED ARGS...: one inspection into FILE; whether the report is EXPECTED.
report_is() {
    local file=$1 expected=$2
    shift 2
    inspect "$file" "$@" || true
    [ "$(cat "$file")" = "$expected" ]
}

# no_message_box TITLE: whether no message box so titled is open.
no_message_box() {
    ! inspect "$E2E_WORK/logs/message-box-gone.txt" msgbox "$1"
}

# window_gone TITLE: whether no window so titled is open; its last report stays in
# logs/window-gone.txt.
window_gone() {
    ! inspect "$E2E_WORK/logs/window-gone.txt" dialog "$1"
}

# launcher_answers: whether the launcher window handles a message again within ten seconds: what
# it did for the input before, the rest of a button's handler included, has ended.
launcher_answers() {
    inspect "$E2E_WORK/logs/answers.txt" answers "Velkan Launcher"
}

# open_launcher REPORT: starts the launcher and waits until its window shows Start; the
# inspection report of the window is left in REPORT.
open_launcher() {
    start_launcher
    wait_for_report "$1" "^control id=$IDC_START .* visible=1 " 60 dialog "Velkan Launcher"
}

# launch_with_enter CASE: opens the launcher, presses Enter on Start, as a player starts the game,
# and waits for the launcher's end; its window's report stays in CASE-launcher.txt of the work
# folder. Fails when the window did not open, where the case can go no further.
launch_with_enter() {
    if ! open_launcher "$E2E_WORK/$1-launcher.txt"; then
        fail "$1: the launcher window did not open"
        return 1
    fi
    focus_window "Velkan Launcher" || fail "$1: no focus"
    press_key Return
    wait_for_exit "$launcher_pid" 30 || fail "$1: the launcher was still running 30 s after the press"
}

# window_block FILE CONTROL_ID: the lines of the window in a dialog report that holds the
# control, from its window line to its focus line. A message box shares the launcher's title.
window_block() {
    awk -v id="$2" '
        /^window / { block = ""; holds = 0 }
        { block = block $0 "\n" }
        $0 ~ "^control id=" id " " { holds = 1 }
        /^focus / && holds { printf "%s", block; exit }
    ' "$1"
}

# field LINE NAME: the value of NAME=value in a report line; quoted texts lose their quotes.
field() {
    local line=$1 name=$2
    if [[ $line =~ (^|[[:space:]])$name=\"(([^\"\\]|\\.)*)\" ]]; then
        printf '%s' "${BASH_REMATCH[2]}"
    elif [[ $line =~ (^|[[:space:]])$name=([^[:space:]]*) ]]; then
        printf '%s' "${BASH_REMATCH[2]}"
    fi
}

# control_line BLOCK ID: the report line of one control.
control_line() {
    grep -E "^control id=$2 " <<<"$1" | head -n 1
}

# screenshot NAME: the whole display as NAME.png in the work folder.
screenshot() {
    import -window root "$E2E_WORK/$1.png" >"$E2E_WORK/logs/screenshot-$1.log" 2>&1 ||
        echo "screenshot $1 could not be taken (see logs/screenshot-$1.log)"
}

# window_screenshot NAME WINDOW_LINE: the screen area of the window that a report line describes,
# as NAME.png in the work folder.
window_screenshot() {
    local left top right bottom
    IFS=, read -r left top right bottom <<<"$(field "$2" rect)"
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
        "$E2E_WORK/$1.png" >"$E2E_WORK/logs/screenshot-$1.log" 2>&1 ||
        echo "screenshot $1 could not be taken (see logs/screenshot-$1.log)"
}

# map_dialog_units REPORT TITLE LEFT TOP RIGHT BOTTOM...: prints the pixel rectangle
# "left,top,right,bottom" of each dialog-unit rectangle in the window TITLE, one per line.
# Mapping makes a dialog of the probe's own, which Wine now and then fails to create, so it is
# tried again for a while; the last report stays in REPORT.
map_dialog_units() {
    local report=$1
    shift
    wait_for_report "$report" '^maprect ' 10 maprect "$@" >>"$E2E_WORK/logs/inspect.log" ||
        return 1
    sed -n 's/^maprect .* rect=//p' "$report"
}

# expect_launcher_enabled WHAT 0|1 [REPORT]: whether the launcher window takes input now; a window
# that it owns, such as a message or the about box, keeps it disabled while open. The inspection
# report goes into REPORT, by default launcher-now.txt of the work folder.
expect_launcher_enabled() {
    local report=${3:-$E2E_WORK/launcher-now.txt}
    inspect "$report" dialog "Velkan Launcher" || true
    expect_equal "$1: launcher enabled" "$2" \
        "$(field "$(window_block "$report" "$IDC_START" | head -n 1)" enabled)"
}

# expect_stop_message WHAT TEXT: the launcher shows the stop message TEXT (as the probe reports
# it: backslashes doubled, line feeds as \n), owned by the launcher window, which takes no input
# meanwhile; it is confirmed, and the launcher is open and enabled again afterwards.
expect_stop_message() {
    local expected="msgbox caption=\"Velkan\" text=\"$2\" buttons=\"OK\" icon=hand"
    local box="$E2E_WORK/$1-box.txt"
    if wait_for_message_box "$box" Velkan "$expected" 30 || grep -q '^msgbox ' "$box"; then
        screenshot "$1-box"
        expect_equal "$1: stop message" "$expected" "$(cat "$box")"
        expect_launcher_enabled "$1: behind the stop message" 0 "$E2E_WORK/$1-behind-box.txt"
        focus_window "Velkan" && press_key Return
    else
        fail "$1: no stop message"
    fi
    wait_for_report "$E2E_WORK/$1-after-box.txt" "^control id=$IDC_START .* visible=1 " 10 \
        dialog "Velkan Launcher" || fail "$1: the launcher window is gone after the stop message"
    retry_until 10 0.25 no_message_box Velkan ||
        fail "$1: the stop message is still open: $(cat "$E2E_WORK/logs/message-box-gone.txt")"
    kill -0 "$launcher_pid" 2>/dev/null || fail "$1: the launcher ended after the stop message"
    expect_launcher_enabled "$1" 1 "$E2E_WORK/$1-after-box.txt"
}
