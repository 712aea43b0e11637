# shellcheck shell=bash
# A dialog on the screen against the template it was made from, read out of the launcher's own
# executable: what the templates hold is pinned by the host tests of the compiled resources;
# here the system has to make of them the windows that they describe.

# The style bits that the comparison names, with their values in the Windows headers: those
# that the system adds to what a template asks for, or turns into others.
WS_VISIBLE=0x10000000
WS_CLIPSIBLINGS=0x04000000
WS_BORDER=0x00800000
DS_3DLOOK=0x0004
DS_MODALFRAME=0x0080
SS_TYPEMASK=0x001F
SS_ICON=0x0003
WS_EX_DLGMODALFRAME=0x0001
WS_EX_NOPARENTNOTIFY=0x0004
WS_EX_WINDOWEDGE=0x0100
WS_EX_CLIENTEDGE=0x0200
WS_EX_CONTROLPARENT=0x00010000

# Every top-level window clips its siblings; the dialog manager gives a dialog the 3-D look and
# lets the keyboard reach its controls, and spares it the parent notifications of every control;
# a caption brings the raised window edge.
E2E_SYSTEM_WINDOW_STYLE=$((WS_CLIPSIBLINGS | DS_3DLOOK))
E2E_SYSTEM_WINDOW_EXSTYLE=$((WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT))
E2E_SYSTEM_CONTROL_EXSTYLE=$((WS_EX_NOPARENTNOTIFY))

# read_template REPORT TEMPLATE_ID: the probe's lines of a dialog template of the launcher's
# executable in REPORT, its window first.
read_template() {
    local executable
    executable=$(windows_path "$E2E_EXE") || return 1
    inspect "$1" template "$executable" "$2"
}

# expect_style WHAT EXPECTED ACTUAL [SYSTEM]: the style word ACTUAL holds exactly the bits of
# EXPECTED, apart from those of SYSTEM, which the system may add of its own.
expect_style() {
    local expected actual system
    expected=$(printf '0x%08X' $(($2)))
    system=$(printf '0x%08X' $((${4:-0})))
    actual=$(printf '0x%08X' $((${3:-0} & ~system)))
    if [ "$actual" != "$expected" ]; then
        fail "$1: expected $expected, got $actual (of ${3:-nothing}, less the system's own" \
            "$system); bits that differ: $(printf '0x%08X' $((actual ^ expected)))"
    fi
}

# expect_dialog_as_template WHAT BLOCK TEMPLATE_ID [ID=TEXT...]: the dialog of a dialog report
# BLOCK is what the template TEMPLATE_ID of the launcher's executable describes: the window (see
# expect_window_as_template) and its controls (see expect_controls_as_template).
expect_dialog_as_template() {
    local what=$1 block=$2 template_id=$3
    shift 3
    local template="$E2E_WORK/logs/template-$template_id.txt"
    if ! read_template "$template" "$template_id"; then
        fail "$what: template $template_id could not be read from $E2E_EXE (see logs/inspect.log)"
        return
    fi
    expect_window_as_template "$what" "$(head -n 1 <<<"$block")" "$(grep '^template ' "$template")"
    expect_controls_as_template "$what" "$block" "$template" "$@"
}

# expect_window_as_template WHAT WINDOW HEADER: the window of a report line WINDOW against the
# template's line HEADER: its class, caption, styles and client size. A dialog on the screen is
# visible whatever its template says, and a modal frame brings its extended style.
expect_window_as_template() {
    local what=$1 window=$2 header=$3
    local title style exstyle width height
    title=$(field "$header" title)
    expect_equal "$what: class" "$(field "$header" class)" "$(field "$window" class)"
    expect_equal "$what: title" "$title" "$(field "$window" title)"
    expect_equal "$what: visible" 1 "$(field "$window" visible)"
    style=$(field "$header" style)
    exstyle=$(field "$header" exstyle)
    if ((style & DS_MODALFRAME)); then
        exstyle=$((exstyle | WS_EX_DLGMODALFRAME))
    fi
    expect_style "$what: style" $((style | WS_VISIBLE)) "$(field "$window" style)" \
        "$E2E_SYSTEM_WINDOW_STYLE"
    expect_style "$what: extended style" "$exstyle" "$(field "$window" exstyle)" \
        "$E2E_SYSTEM_WINDOW_EXSTYLE"
    local cx cy
    cx=$(field "$header" cx)
    cy=$(field "$header" cy)
    IFS=, read -r _ _ width height \
        <<<"$(map_dialog_units "$E2E_WORK/logs/client.txt" "$title" 0 0 "$cx" "$cy")"
    expect_equal "$what: client area ($cx by $cy dialog units)" "${width}x$height" \
        "$(field "$window" client)"
}

# expect_controls_as_template WHAT BLOCK TEMPLATE [ID=TEXT...]: the controls of a dialog report
# BLOCK against the item lines of the template report TEMPLATE, in template order: ids, classes
# (in any case), texts, styles, extended styles and rectangles, each control visible. The texts
# given as ID=TEXT are those that start-up puts into controls, in place of the template's. Places
# and sizes are mapped to pixels with the dialog units of the window itself. The dialog manager
# shows the border of an edit control's template as the sunken WS_EX_CLIENTEDGE, which is taken
# for WS_BORDER, and a picture of an icon takes the size of its icon, the system's 32 by 32
# pixels, whatever its template says.
expect_controls_as_template() {
    local what=$1 block=$2 template=$3
    shift 3
    local -A startup_texts=()
    local pair
    for pair in "$@"; do
        startup_texts[${pair%%=*}]=${pair#*=}
    done
    local -a items lines units mapped
    local item
    mapfile -t items < <(grep '^item ' "$template")
    mapfile -t lines < <(grep '^control ' <<<"$block")
    expect_equal "$what: number of controls" "${#items[@]}" "${#lines[@]}"
    for item in "${items[@]}"; do
        units+=("$(field "$item" x)" "$(field "$item" y)" "$(field "$item" cx)"
            "$(field "$item" cy)")
    done
    local title mapping
    title=$(field "$(head -n 1 <<<"$block")" title)
    mapping=$(map_dialog_units "$E2E_WORK/logs/maprect.txt" "$title" "${units[@]}") ||
        fail "$what: the dialog units of '$title' could not be mapped (see logs/inspect.log)"
    mapfile -t mapped <<<"$mapping"

    local index line id class text style actual_class actual_style actual_exstyle
    local left top width height
    for index in "${!items[@]}"; do
        item=${items[$index]}
        line=${lines[$index]:-}
        id=$(field "$item" id)
        class=$(field "$item" class)
        actual_class=$(field "$line" class)
        text=${startup_texts[$id]-$(field "$item" text)}
        style=$(field "$item" style)
        expect_equal "$what: control $((index + 1)) id" "$id" "$(field "$line" id)"
        expect_equal "$what: control $id class (in any case)" "${class,,}" "${actual_class,,}"
        expect_equal "$what: control $id text" "$text" "$(field "$line" text)"
        expect_equal "$what: control $id visible" 1 "$(field "$line" visible)"
        actual_style=$(field "$line" style)
        actual_exstyle=$(field "$line" exstyle)
        if [ "${class,,}" = edit ] && ((actual_exstyle & WS_EX_CLIENTEDGE)); then
            actual_style=$((actual_style | WS_BORDER))
            actual_exstyle=$((actual_exstyle & ~WS_EX_CLIENTEDGE))
        fi
        expect_style "$what: control $id style" "$style" "$actual_style"
        expect_style "$what: control $id extended style" "$(field "$item" exstyle)" \
            "$actual_exstyle" "$E2E_SYSTEM_CONTROL_EXSTYLE"
        IFS=, read -r left top width height <<<"${mapped[$index]:-}"
        if [ "${class,,}" = static ] && (((style & SS_TYPEMASK) == SS_ICON)); then
            width=32 height=32
        fi
        expect_equal "$what: control $id rectangle (dialog units ${units[*]:index*4:4})" \
            "$left,$top,$((left + width)),$((top + height))" "$(field "$line" rect)"
    done
}
