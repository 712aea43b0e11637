#include "framework/WinApp.h"

#include "framework/Wnd.h"

namespace {

CWinApp* theOnlyApp = nullptr; // not owned: the program's static application object

} // namespace

CWinApp::CWinApp(const char* appName)
    : m_strAppName(appName != nullptr ? CString(appName) : AfxGetModuleBaseName()) {
    theOnlyApp = this;
}

CWinApp::~CWinApp() {
    if (theOnlyApp == this) {
        theOnlyApp = nullptr;
    }
}

CWinApp* AfxGetApp() {
    return theOnlyApp;
}

int AfxMessageBox(const char* text, UINT nType, UINT) {
    const CWinApp* app = AfxGetApp();
    HWND owner = AfxGetActiveWindow(); // not owned
    if (owner == nullptr && app != nullptr && app->m_pMainWnd != nullptr) {
        owner = app->m_pMainWnd->GetSafeHwnd();
    }
    if ((nType & MB_ICONMASK) == 0) {
        nType |= MB_ICONEXCLAMATION;
    }
    // Without an application the system gives the box its own caption.
    CWnd box(owner);
    return box.MessageBox(
        text, app != nullptr ? static_cast<const char*>(app->m_strAppName) : nullptr, nType);
}
