# shellcheck shell=bash
# Real input through the X server (XTEST), as a player gives it.

# focus_window TITLE: gives the keyboard focus to the visible window so titled. Xvfb has no
# window manager, so the X focus is set directly on the X window that Wine shows it in.
focus_window() {
    local report="$E2E_WORK/logs/focus-report.txt"
    local x11
    inspect "$report" dialog "$1" || true
    x11=$(grep -E '^window .* visible=1 ' "$report" | head -n 1 | grep -Eo 'x11=0x[0-9A-F]+' |
        cut -d= -f2 || true)
    if [ -z "$x11" ]; then
        x11=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    fi
    if [ -z "$x11" ]; then
        echo "no visible window titled '$1' to focus"
        return 1
    fi
    if ! retry_until 5 0.25 take_focus "$x11"; then
        echo "window '$1' ($x11) did not take the focus"
        return 1
    fi
}

# take_focus X11_WINDOW: one try at giving the X window the focus; whether it has it now.
take_focus() {
    xdotool windowfocus "$1" >/dev/null 2>&1 || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]
}

# press_key KEY: a real key press through the X server (XTEST), to the focused window.
press_key() {
    xdotool key "$1"
}

# click_control TITLE ID: a real mouse click into the middle of a control of the window so titled.
click_control() {
    local report="$E2E_WORK/logs/click-report.txt"
    local block origin_x origin_y left top right bottom
    inspect "$report" dialog "$1" || true
    block=$(window_block "$report" "$2")
    if [ -z "$block" ]; then
        echo "no control $2 in a window titled '$1' to click"
        return 1
    fi
    IFS=, read -r origin_x origin_y <<<"$(field "$(head -n 1 <<<"$block")" origin)"
    IFS=, read -r left top right bottom <<<"$(field "$(control_line "$block" "$2")" rect)"
    xdotool mousemove $((origin_x + (left + right) / 2)) $((origin_y + (top + bottom) / 2)) \
        click 1
}

# user_input ACTION...: real input to the launcher window, one action after the other:
#   key:NAME    a key press (an xdotool key name: Tab, shift+Tab, space, Return)
#   click:ID    a mouse click into the middle of the control ID
#   text:TEXT   TEXT typed key by key
user_input() {
    local action
    for action in "$@"; do
        case $action in
        key:*) press_key "${action#key:}" ;;
        click:*) click_control "Velkan Launcher" "${action#click:}" ;;
        text:*) xdotool type --delay 40 "${action#text:}" ;;
        *)
            echo "unknown input action '$action'"
            false
            ;;
        esac || return 1
        # Lets the launcher handle one action before the next arrives, as a person would.
        sleep 0.3
    done
}

# close_with_escape: Esc in the launcher window; whether the launcher then ended in time.
close_with_escape() {
    focus_window "Velkan Launcher" && press_key Escape && wait_for_exit "$launcher_pid" 30
}
