/*
 * Keeps one wrapper object per child id and one for the system menu, so the pointers handed out
 * outlive each call; GetDlgItem makes a new wrapper when the id's handle changed.
 */
#include "framework/Dialog.h"

CWnd* CWnd::GetDlgItem(int nID) const {
    HWND hChild = GetDlgItemHandle(nID);
    if (hChild == nullptr) {
        return nullptr;
    }
    std::unique_ptr<CWnd>& child = m_children[nID];
    if (!child || child->m_hWnd != hChild) {
        child = std::make_unique<CWnd>(hChild);
    }
    return child.get();
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    const HMENU hMenu = GetSystemMenuHandle(bRevert);
    if (hMenu == nullptr) {
        return nullptr;
    }
    if (!m_pSystemMenu) {
        m_pSystemMenu = std::make_unique<CMenu>(hMenu);
    }
    // Set on every call, so a reused object holds the handle the backend just returned.
    m_pSystemMenu->m_hMenu = hMenu;
    return m_pSystemMenu.get();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}
