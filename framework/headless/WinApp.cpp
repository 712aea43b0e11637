#include "framework/WinApp.h"

#include "framework/headless/sim/CompiledResources.h"
#include "framework/headless/sim/Machine.h"
#include "framework/headless/sim/Window.h"

#include <map>

namespace {

constexpr UINT kIconMask = 0x000000F0;

} // namespace

void AfxEnableControlContainer() {
    headless::detail::TheMachine().controlContainerEnabled = true;
}

BOOL AfxOleInit() {
    headless::detail::TheMachine().events.push_back("oleinit");
    return TRUE;
}

HRESULT AfxCoInitialize() {
    headless::detail::TheMachine().events.push_back("coinit");
    return 0;
}

// The headless build stands in for the launcher's executable.
CString AfxGetModuleBaseName() {
    return "Velkan Launcher";
}

CString AfxGetModuleFolder() {
    return CString(headless::detail::TheMachine().moduleFolder);
}

void headless::SetModuleFolder(const std::string& folder) {
    detail::TheMachine().moduleFolder = folder;
}

int AfxMessageBox(const char* text, UINT nType, UINT) {
    const CWinApp* app = AfxGetApp();
    const CString caption = app != nullptr ? app->m_strAppName : AfxGetModuleBaseName();
    const UINT type = (nType & kIconMask) == 0 ? nType | MB_ICONEXCLAMATION : nType;
    return headless::detail::ShowMessageBox(headless::detail::ActiveWindow(), text, caption, type);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    if (headless::detail::ProgramResources().icons.count(nIDResource) == 0) {
        return nullptr;
    }
    // Icons of the resources live as long as the program, as the system's shared icons do.
    static std::map<UINT, HICON__> icons;
    HICON__& icon = icons.try_emplace(nIDResource, HICON__{nIDResource}).first->second;
    return &icon;
}
