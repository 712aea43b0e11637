/*
 * Implements the modal dialog's message routing and the two data-exchange helpers that move values
 * between controls and members. Initialisation and OK run UpdateData in opposite directions:
 * loading the controls at the start and saving them on OK. Every message passes through
 * HandleMessage, which turns any exception into a message box so that none reaches the system.
 */
#include "framework/Dialog.h"

#include "framework/ExceptionReport.h"
#include "framework/WinApp.h"

#include <utility>

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = control->GetCheck();
        return;
    }
    // A stored 5 or -1 becomes 0 before the control is set; 0, 1 and 2 pass as they are.
    if (value < 0 || value > 2) {
        value = 0;
    }
    control->SetCheck(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        control->GetWindowText(value);
    } else {
        control->SetWindowText(value);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) noexcept {
    try {
        return RouteMessage(message, wParam, lParam, result);
    } catch (...) {
        AfxReportCurrentException();
    }
    // After a failed initialisation the system gives the focus itself, and other messages get
    // its default processing.
    *result = message == WM_INITDIALOG ? TRUE : 0;
    return message == WM_INITDIALOG;
}

bool CDialog::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        return true;
    }
    m_bDefault = false;
    if (OnWndMsg(message, wParam, lParam, result)) {
        // A handler that calls Default() sets m_bDefault, so the message counts as unhandled; the
        // exchange also clears the flag for the next message.
        return !std::exchange(m_bDefault, false);
    }
    if (message != WM_COMMAND) {
        return false;
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->OnWndMsg(message, wParam, lParam, result)) {
        return true;
    }
    // The low word is the control ID and the high word the notification, so a wParam of 0x00000001
    // is IDOK clicked.
    const UINT id = static_cast<UINT>(wParam & 0xFFFF);
    const UINT code = static_cast<UINT>((wParam >> 16) & 0xFFFF);
    if (code != BN_CLICKED) {
        return false;
    }
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}
