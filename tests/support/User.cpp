/*
 * Acts on dialogs of the headless machine only where a user could. Reachable gates Click and
 * Focus, admitting only usable edit boxes and buttons other than group boxes. Click moves the
 * focus before it sends BN_CLICKED. Type, PressEscape and SysCommand need a usable dialog. Control
 * and FocusedId read the window without that check.
 */
#include "tests/support/User.h"

#include <stdexcept>

namespace user {

namespace {

// Whether the user can work the dialog: open, shown and not ended.
bool IsUsable(const CDialog& dialog) {
    // A dialog marked ended takes no more input, even while its window still exists.
    const HWND window = dialog.GetSafeHwnd();
    return window != nullptr && !window->ended && window->IsUsable();
}

// A control of a usable dialog that the user can give the focus to, or null.
HWND Reachable(const CDialog& dialog, int id) {
    // Controls are looked up only on a usable dialog; otherwise the result is null.
    const HWND window =
        IsUsable(dialog) ? headless::FindControl(dialog.GetSafeHwnd(), id) : nullptr;
    if (window == nullptr || !window->IsUsable()) {
        return nullptr;
    }
    // Statics, pictures and group boxes cannot take the focus, so they give null and the callers
    // do nothing.
    const bool takesFocus =
        window->IsEdit() || (window->IsButton() && (window->style & BS_TYPEMASK) != BS_GROUPBOX);
    return takesFocus ? window : nullptr;
}

} // namespace

void QueueUser(headless::UserScript script) {
    headless::TheMachine().userScripts.push_back(std::move(script));
}

INT_PTR RunModal(CDialog& dialog, headless::UserScript script) {
    QueueUser(std::move(script));
    return dialog.DoModal();
}

void Click(CDialog& dialog, int id) {
    const HWND control = Reachable(dialog, id);
    if (control == nullptr) {
        return;
    }
    // The focus moves first, as a click focuses a button before it acts.
    headless::MoveFocus(control);
    if (!control->IsButton()) {
        return;
    }
    if ((control->style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        // Bit 0 decides: 0 becomes 1, 1 becomes 0, and 2 also becomes 1, since 2 & 1 is 0.
        control->check = (control->check & 1) != 0 ? 0 : 1;
    }
    // The control's handle goes in lParam with the id and BN_CLICKED packed into wParam.
    dialog.SendMessage(WM_COMMAND, headless::CommandParam(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(control));
}

void Focus(CDialog& dialog, int id) {
    if (const HWND control = Reachable(dialog, id)) {
        headless::MoveFocus(control);
    }
}

void Type(CDialog& dialog, const std::string& text) {
    // Text goes only to the focused control; if the focus is on anything other than a usable edit
    // box, it is dropped.
    const HWND box = IsUsable(dialog) ? dialog.GetSafeHwnd()->focus : nullptr;
    if (box != nullptr && box->IsEdit() && box->IsUsable()) {
        box->text += text;
    }
}

void PressEscape(CDialog& dialog) {
    if (IsUsable(dialog)) {
        dialog.SendMessage(WM_COMMAND, headless::CommandParam(IDCANCEL, BN_CLICKED));
    }
}

void SysCommand(CDialog& dialog, UINT command) {
    if (IsUsable(dialog)) {
        dialog.SendMessage(WM_SYSCOMMAND, command);
    }
}

const HWND__& Control(const CDialog& dialog, int id) {
    // There is no usability check here, so the controls of a hidden or ended dialog can still be
    // read.
    const HWND control = headless::FindControl(&headless::Window(dialog), id);
    if (control == nullptr) {
        throw std::out_of_range("no control " + std::to_string(id) + " in the dialog");
    }
    return *control;
}

int FocusedId(const CDialog& dialog) {
    const HWND focus = headless::Window(dialog).focus;
    return focus != nullptr ? focus->id : 0;
}

} // namespace user
