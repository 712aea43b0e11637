# shellcheck shell=bash
# Real input through the X server (XTEST), as a player gives it.

# focus_window TITLE: gives the keyboard focus to the one visible window so titled that takes
# input (a launcher behind its own message box, which shares its title, takes none). Xvfb has no
# window manager, so the X focus is set directly on the X window that Wine shows it in. Anything
# but exactly one such window fails, with the probe's report.
focus_window() {
    local report="$E2E_WORK/logs/focus-report.txt"
    local windows x11
    inspect "$report" dialog "$1" || true
    windows=$(grep -E '^window .* visible=1 ' "$report" | grep -E ' enabled=1( |$)')
    if [ -z "$windows" ] || [[ $windows == *$'\n'* ]]; then
        echo "not one visible window titled '$1' that takes input; the probe reported:"
        cat "$report"
        return 1
    fi
    x11=$(field "$windows" x11)
    if [ -z "$x11" ]; then
        # Where Wine keeps no X window in the window's properties, the X server knows it by title.
        x11=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
        if [ -z "$x11" ] || [[ $x11 == *$'\n'* ]]; then
            echo "not one X window titled '$1': '$x11'"
            return 1
        fi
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
# After each action it waits until the window shows what the action did, so that the next one
# meets the window as a person would: typed text, until the control with the focus ends with
# it; a key or a click, until the launcher's windows report anything else than before (another
# focus, check or text, a message box) or have gone.
user_input() {
    local action before="$E2E_WORK/logs/input-before.txt"
    for action in "$@"; do
        inspect "$before" dialog "Velkan Launcher" || true
        case $action in
        key:*) press_key "${action#key:}" ;;
        click:*) click_control "Velkan Launcher" "${action#click:}" ;;
        text:*) xdotool type --delay 40 "${action#text:}" ;;
        *)
            echo "unknown input action '$action'"
            false
            ;;
        esac || return 1
        if [[ $action == text:* ]]; then
            retry_until 10 0.2 focus_text_ends_with "${action#text:}"
        else
            retry_until 10 0.2 launcher_changed "$before"
        fi || {
            echo "the launcher window showed nothing of $action"
            return 1
        }
    done
}

# focus_text_ends_with TEXT: one inspection of the launcher window; whether the control with the
# focus holds a text that ends with TEXT. Of no use to wait for once the window has gone.
focus_text_ends_with() {
    local report="$E2E_WORK/logs/input-after.txt" launcher focus
    inspect "$report" dialog "Velkan Launcher" || return "$E2E_NO_USE"
    launcher=$(window_block "$report" "$IDC_START")
    focus=$(field "$(grep '^focus ' <<<"$launcher")" id)
    [[ $(field "$(control_line "$launcher" "$focus")" text) == *"$1" ]]
}

# launcher_changed BEFORE: one inspection of the launcher's windows; whether their report differs
# from the report BEFORE, or they have gone.
launcher_changed() {
    local now="$E2E_WORK/logs/input-after.txt"
    inspect "$now" dialog "Velkan Launcher" || return 0
    ! cmp -s "$1" "$now"
}

# close_with_escape: Esc in the launcher window; whether the launcher then ended in time.
close_with_escape() {
    focus_window "Velkan Launcher" && press_key Escape && wait_for_exit "$launcher_pid" 30
}
