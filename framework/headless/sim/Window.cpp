/*
 * Holds the simulated window operations: button kind checks, the default system menu, control
 * lookup by id, message dispatch with the system's default processing, focus moves and the list of
 * open dialogs. SendToDialog offers each message to the dialog's own HandleMessage first. Only
 * what that leaves unhandled gets default processing, which here turns a close into IDCANCEL.
 */
#include "framework/headless/Headless.h"

#include <stdexcept>

bool HWND__::IsCheckable() const {
    const DWORD type = style & BS_TYPEMASK;
    // The range covers check boxes, radio buttons and three-state buttons, auto ones included; the
    // auto radio button is matched on its own.
    return IsButton() &&
           ((type >= BS_CHECKBOX && type <= BS_AUTO3STATE) || type == BS_AUTORADIOBUTTON);
}

namespace headless {

std::vector<MenuItem> detail::DefaultSystemMenu() {
    return {{MF_STRING, SC_MOVE, "&Move"}, {MF_STRING, SC_CLOSE, "&Close\tAlt+F4"}};
}

HWND FindControl(HWND dialog, int id) {
    // The first child with the id wins, so a later duplicate is never found.
    for (const auto& child : dialog->children) {
        if (child->id == id) {
            return child.get();
        }
    }
    return nullptr;
}

LRESULT detail::SendToDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (dialog->dialog->HandleMessage(message, wParam, lParam, &result)) {
        return result;
    }
    // The system's default processing of what the dialog left to it. Closing, whether from
    // the system menu, the close box or Alt+F4, reaches the dialog as the cancel command.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        // The result of the cancel command is returned as the close's result.
        return SendToDialog(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

WPARAM CommandParam(int id, UINT code) {
    return (static_cast<WPARAM>(code) << 16) | static_cast<WPARAM>(id & 0xFFFF);
}

void MoveFocus(HWND control) {
    const HWND dialog = control->parent;
    // Nothing is sent when the control already has focus.
    if (dialog->focus == control) {
        return;
    }
    dialog->focus = control;
    // Only edit boxes notify the dialog that they got focus.
    if (control->IsEdit()) {
        detail::SendToDialog(dialog, WM_COMMAND, CommandParam(control->id, EN_SETFOCUS),
                             reinterpret_cast<LPARAM>(control));
    }
}

std::vector<HWND>& detail::OpenDialogWindows() {
    static std::vector<HWND> open;
    return open;
}

HWND__& Window(const CDialog& dialog) {
    // Throws rather than hand back a reference through a null window.
    if (dialog.GetSafeHwnd() == nullptr) {
        throw std::out_of_range("the dialog is not open");
    }
    return *dialog.GetSafeHwnd();
}

std::vector<CDialog*> OpenDialogs() {
    std::vector<CDialog*> dialogs;
    for (const HWND window : detail::OpenDialogWindows()) {
        dialogs.push_back(window->dialog);
    }
    return dialogs;
}

} // namespace headless
