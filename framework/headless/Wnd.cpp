/*
 * Implements the window and menu wrappers over the headless simulated windows. Each CWnd call
 * reads or changes fields of the HWND__ record that m_hWnd points at. With no window, all of them
 * but MessageBox do nothing and return a neutral value. Messages reach a dialog's own handler
 * through SendToDialog. Message boxes are not shown: they are recorded on the shared machine state
 * and answered at once.
 */
#include "framework/Wnd.h"

#include "framework/headless/Headless.h"

#include <utility>

using namespace headless::detail;

HWND CWnd::GetDlgItemHandle(int nID) const {
    return m_hWnd != nullptr ? headless::FindControl(m_hWnd, nID) : nullptr;
}

// As with the system's call, the result tells whether the window was visible before, not whether
// the call worked. Any command other than SW_HIDE only sets WS_VISIBLE, so minimise and maximise
// commands leave the iconic flag alone.
BOOL CWnd::ShowWindow(int nCmdShow) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    const bool wasVisible = m_hWnd->IsVisible();
    if (nCmdShow == SW_HIDE) {
        m_hWnd->style &= ~WS_VISIBLE;
    } else {
        m_hWnd->style |= WS_VISIBLE;
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    // The window counts as visible only when it and each ancestor up the parent chain report
    // themselves visible, so a shown control inside a hidden dialog gives FALSE.
    for (HWND window = m_hWnd; window != nullptr; window = window->parent) {
        if (!window->IsVisible()) {
            return FALSE;
        }
    }
    return TRUE;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    if (m_hWnd == nullptr) {
        return nullptr;
    }
    // std::exchange stores the new icon in the big or small slot and hands back the one it
    // replaces.
    return std::exchange(bBigIcon ? m_hWnd->bigIcon : m_hWnd->smallIcon, hIcon);
}

BOOL CWnd::IsIconic() const {
    return m_hWnd != nullptr && m_hWnd->iconic ? TRUE : FALSE;
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = CRect{};
    if (m_hWnd != nullptr) {
        rect->right = m_hWnd->clientWidth;
        rect->bottom = m_hWnd->clientHeight;
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only a window built for a dialog has a handler to send to; controls and detached wrappers
    // answer 0.
    if (m_hWnd == nullptr || m_hWnd->dialog == nullptr) {
        return 0;
    }
    return SendToDialog(m_hWnd, message, wParam, lParam);
}

void CWnd::SetWindowText(const char* text) {
    if (m_hWnd != nullptr) {
        // A null text clears the caption instead of being stored.
        m_hWnd->text = text != nullptr ? text : "";
    }
}

void CWnd::GetWindowText(CString& text) const {
    text = m_hWnd != nullptr ? CString(m_hWnd->text) : CString();
}

int CWnd::GetCheck() const {
    return m_hWnd != nullptr && m_hWnd->IsCheckable() ? m_hWnd->check : BST_UNCHECKED;
}

void CWnd::SetCheck(int nCheck) {
    // Push buttons have no check state; 0, 1 and 2 are the states there are.
    if (m_hWnd != nullptr && m_hWnd->IsCheckable() && nCheck >= 0 && nCheck <= 2) {
        m_hWnd->check = nCheck;
    }
}

HMENU CWnd::GetSystemMenuHandle(BOOL bRevert) const {
    if (m_hWnd == nullptr || !m_hWnd->systemMenu) {
        return nullptr;
    }
    // Reverting puts the default items back into the same menu object and returns null, as the
    // system's call does.
    if (bRevert) {
        m_hWnd->systemMenu->items = DefaultSystemMenu();
        return nullptr;
    }
    return m_hWnd->systemMenu.get();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* text) {
    if (m_hMenu == nullptr) {
        return FALSE;
    }
    m_hMenu->items.push_back({nFlags, nIDNewItem, text != nullptr ? text : ""});
    return TRUE;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT nType) {
    // Recorded as shown; the user answers it with IDOK.
    const char* shown = caption != nullptr ? caption : "Error";
    // Each box joins the machine's list with its owner, text, caption and type, and a line
    // starting "box: " with its text joins the event log.
    headless::TheMachine().messageBoxes.push_back({m_hWnd, text, shown, nType});
    headless::TheMachine().events.push_back(std::string("box: ") + text);
    return IDOK;
}

// 32 for the icon's width or height, 0 for every other index.
int AfxGetSystemMetrics(int nIndex) {
    return nIndex == SM_CXICON || nIndex == SM_CYICON ? 32 : 0;
}
