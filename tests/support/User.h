#pragma once

#include "framework/headless/Headless.h"

#include <string>

// The player at the simulated machine of the headless build: what they do while a dialog runs,
// with their hands, and what they see. The hands act only as a user could: on a dialog that is
// open, and on a control that is visible and enabled. The window system's own keyboard and
// owner handling (Tab, Enter, disabling the window below a dialog) is left to the system and
// tried under Wine.
namespace user {

// One script per DoModal, taken in order. A dialog whose script returns without having ended
// it is closed by the user with the close box.
void QueueUser(headless::UserScript script);
// Runs the dialog modally while the user does what the script says; the dialog's result.
INT_PTR RunModal(CDialog& dialog, headless::UserScript script);

// A button takes the focus, an automatic check box toggles, then the dialog gets BN_CLICKED;
// an edit box only takes the focus; pictures and frames ignore it.
void Click(CDialog& dialog, int id);
// Moves the focus to a control that can take it (not a picture, text or frame).
void Focus(CDialog& dialog, int id);
// Appends text to the edit box that has the focus.
void Type(CDialog& dialog, const std::string& text);
// Esc: the dialog gets the IDCANCEL command.
void PressEscape(CDialog& dialog);
// A command from the system menu or the caption (WM_SYSCOMMAND).
void SysCommand(CDialog& dialog, UINT command);

// A control of an open dialog; throws std::out_of_range when there is none.
const HWND__& Control(const CDialog& dialog, int id);
// The id of the control with the focus; 0 when none has it.
int FocusedId(const CDialog& dialog);

} // namespace user
