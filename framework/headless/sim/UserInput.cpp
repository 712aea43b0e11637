/*
 * Plays a user's actions on a dialog. Actions a user makes act only on a dialog that is open,
 * usable and not ended, and on usable controls within it; otherwise they are silently ignored.
 * Clicks and focus changes go through MoveFocus, and commands go through SendToDialog, so the
 * dialog's handlers and the system's default processing run as on the system. SetIconic,
 * SetClientSize and Paint act on any open window, ended or not, and the first two change fields
 * without sending messages.
 */
#include "framework/headless/Headless.h"

#include "framework/headless/sim/Window.h"

namespace headless {

namespace {

using namespace detail;

WPARAM Command(int id, UINT code) {
    // The notification code goes in the high word and the id in the low one; for example, id 1001
    // with code 0 gives 1001.
    return (static_cast<WPARAM>(code) << 16) | static_cast<WPARAM>(id & 0xFFFF);
}

// The dialog's window while the user can work it: open, shown and not ended; null otherwise.
HWND UsableDialog(const CDialog& dialog) {
    const HWND window = dialog.GetSafeHwnd();
    return window != nullptr && !window->ended && IsUsable(window) ? window : nullptr;
}

HWND UsableControl(HWND dialog, int id) {
    const HWND control = dialog != nullptr ? FindControl(dialog, id) : nullptr;
    return control != nullptr && IsUsable(control) ? control : nullptr;
}

bool CanTakeFocus(HWND control) {
    // Group boxes never take focus or clicks.
    return IsEdit(control) || (IsButton(control) && (control->style & kBsTypeMask) != kBsGroupBox);
}

void SendClicked(HWND dialog, HWND button) {
    SendToDialog(dialog, WM_COMMAND, Command(button->id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

} // namespace

void Click(CDialog& dialog, int id) {
    const HWND window = UsableDialog(dialog);
    const HWND control = UsableControl(window, id);
    if (control == nullptr || !CanTakeFocus(control)) {
        return;
    }
    MoveFocus(window, control);
    // An edit box only takes focus from a click.
    if (!IsButton(control)) {
        return;
    }
    if ((control->style & kBsTypeMask) == kBsAutoCheckBox) {
        // Toggles on the low bit, so a check of 2 becomes 1 and a check of 1 becomes 0.
        control->check = (control->check & 1) != 0 ? 0 : 1;
    }
    // Sent after the toggle, so the handler sees the new state.
    SendClicked(window, control);
}

void Focus(CDialog& dialog, int id) {
    const HWND window = UsableDialog(dialog);
    const HWND control = UsableControl(window, id);
    if (control != nullptr && CanTakeFocus(control)) {
        MoveFocus(window, control);
    }
}

void Type(CDialog& dialog, const std::string& text) {
    const HWND window = UsableDialog(dialog);
    if (window == nullptr || window->focus == nullptr) {
        return;
    }
    const HWND box = window->focus;
    if (IsEdit(box) && IsUsable(box)) {
        // Text always goes at the end, with no caret or selection.
        box->text += text;
    }
}

void PressEscape(CDialog& dialog) {
    if (const HWND window = UsableDialog(dialog)) {
        // An lParam of 0 marks the command as coming from the keyboard rather than from a control.
        SendToDialog(window, WM_COMMAND, Command(IDCANCEL, BN_CLICKED), 0);
    }
}

void SysCommand(CDialog& dialog, UINT command) {
    if (const HWND window = UsableDialog(dialog)) {
        SendToDialog(window, WM_SYSCOMMAND, command, 0);
    }
}

void SetIconic(CDialog& dialog, bool iconic) {
    if (const HWND window = dialog.GetSafeHwnd()) {
        window->iconic = iconic;
    }
}

void SetClientSize(CDialog& dialog, int width, int height) {
    if (const HWND window = dialog.GetSafeHwnd()) {
        window->clientWidth = width;
        window->clientHeight = height;
    }
}

void Paint(CDialog& dialog) {
    if (const HWND window = dialog.GetSafeHwnd()) {
        SendToDialog(window, WM_PAINT, 0, 0);
    }
}

} // namespace headless
