#include "framework/WinApp.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/CompiledResources.h"

#include <map>

void AfxEnableControlContainer() {
    headless::TheMachine().events.push_back("controlcontainer");
}

BOOL AfxOleInit() {
    headless::TheMachine().events.push_back("oleinit");
    return TRUE;
}

HRESULT AfxCoInitialize() {
    headless::TheMachine().events.push_back("coinit");
    return 0;
}

// The headless build stands in for the launcher's executable.
CString AfxGetModuleBaseName() {
    return "Velkan Launcher";
}

CString AfxGetModuleFolder() {
    return CString(headless::TheMachine().moduleFolder);
}

// The dialog opened last.
HWND AfxGetActiveWindow() {
    const auto& open = headless::detail::OpenDialogWindows();
    return open.empty() ? nullptr : open.back();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    if (headless::detail::ProgramResources().icons.count(nIDResource) == 0) {
        return nullptr;
    }
    // Icons of the resources live as long as the program, as the system's shared icons do.
    static std::map<UINT, HICON__> icons;
    return &icons[nIDResource];
}
