#include "framework/WinApp.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/CompiledResources.h"

#include <map>

void AfxEnableControlContainer() {
    headless::TheMachine().controlContainerEnabled = true;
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

int AfxMessageBox(const char* text, UINT nType, UINT) {
    const CWinApp* app = AfxGetApp();
    const CString caption = app != nullptr ? app->m_strAppName : AfxGetModuleBaseName();
    const UINT type = (nType & MB_ICONMASK) == 0 ? nType | MB_ICONEXCLAMATION : nType;
    // It belongs to the dialog opened last.
    const auto& open = headless::detail::OpenDialogWindows();
    return headless::detail::ShowMessageBox(open.empty() ? nullptr : open.back(), text, caption,
                                            type);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    if (headless::detail::ProgramResources().icons.count(nIDResource) == 0) {
        return nullptr;
    }
    // Icons of the resources live as long as the program, as the system's shared icons do.
    static std::map<UINT, HICON__> icons;
    return &icons.try_emplace(nIDResource, HICON__{nIDResource}).first->second;
}
