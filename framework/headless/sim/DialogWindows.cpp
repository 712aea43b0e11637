/*
 * Answers questions about simulated controls from their class name and style bits, and finds a
 * dialog's controls by id. Messages go to a dialog's own handler first, with a fallback for what
 * it leaves unhandled. MoveFocus records the focus on the dialog window and tells the dialog when
 * an edit control gains it. OpenDialogWindows returns one process-wide list shared by its callers.
 */
#include "framework/headless/sim/Window.h"

namespace headless::detail {

namespace {

DWORD ButtonType(HWND window) {
    return window->style & kBsTypeMask;
}

} // namespace

bool IsButton(HWND window) {
    return window->className == "Button";
}

bool IsEdit(HWND window) {
    return window->className == "Edit";
}

// Only buttons whose type bits name a check box, three-state box or radio button have a check
// state; push buttons give false.
bool IsCheckable(HWND window) {
    if (!IsButton(window)) {
        return false;
    }
    const DWORD type = ButtonType(window);
    return type == kBsCheckBox || type == kBsAutoCheckBox || type == kBsRadioButton ||
           type == kBs3State || type == kBsAuto3State || type == kBsAutoRadioButton;
}

bool IsUsable(HWND window) {
    return (window->style & kWsVisible) != 0 && (window->style & kWsDisabled) == 0;
}

// Looks only at direct children, and the first match wins; an id that no control has gives null.
HWND FindControl(HWND dialog, int id) {
    for (const auto& child : dialog->children) {
        if (child->id == id) {
            return child.get();
        }
    }
    return nullptr;
}

LRESULT SendToDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // dialog must be a window built for a dialog, with its dialog pointer set. A true answer from
    // the handler means it dealt with the message, and its result stands.
    if (dialog->dialog->HandleMessage(message, wParam, lParam, &result)) {
        return result;
    }
    // The system's default processing of what the dialog left to it. Closing, whether from
    // the system menu, the close box or Alt+F4, reaches the dialog as the cancel command.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == kScClose) {
        return SendToDialog(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

void MoveFocus(HWND dialog, HWND control) {
    // Nothing is sent when the focus stays on the same control.
    if (dialog->focus == control) {
        return;
    }
    dialog->focus = control;
    if (IsEdit(control)) {
        // The notification code goes in the high word and the control id in the low word, so id
        // 1001 gives (EN_SETFOCUS << 16) | 1001. The control's handle travels as lParam.
        const WPARAM command =
            (static_cast<WPARAM>(EN_SETFOCUS) << 16) | static_cast<WPARAM>(control->id & 0xFFFF);
        SendToDialog(dialog, WM_COMMAND, command, reinterpret_cast<LPARAM>(control));
    }
}

std::vector<HWND>& OpenDialogWindows() {
    static std::vector<HWND> open;
    return open;
}

} // namespace headless::detail
