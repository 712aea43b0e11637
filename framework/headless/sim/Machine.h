#pragma once

#include "framework/headless/Headless.h"
#include "framework/headless/sim/RegistryStore.h"

#include <deque>
#include <map>
#include <optional>
#include <set>

namespace headless::detail {

// The state of the simulated machine outside its windows; Reset replaces it whole.
struct Machine {
    RegistryStore registry;
    std::vector<MessageBoxRecord> messageBoxes;
    std::vector<ProcessStart> processStarts;
    std::vector<DWORD> sleeps;
    std::vector<std::string> events;
    std::vector<IconDraw> iconDraws;
    PaintCount paints{0, 0};
    bool controlContainerEnabled = false;
    std::map<std::string, std::string> environment;
    std::map<DWORD, std::string> systemMessages;
    std::string moduleFolder = kDefaultModuleFolder;
    struct StartFailure {
        int call;
        DWORD error;
    };
    std::optional<StartFailure> startFailure;
    int startCalls = 0;
    std::deque<UserScript> userScripts;
    std::optional<HRESULT> createInstanceFailure;
    struct ReplaceFailure {
        int call;
        ReplaceStep step;
    };
    std::optional<ReplaceFailure> replaceFailure;
    int replaceCalls = 0;
    std::map<std::string, int> heldFiles; // by path, the attempts left to refuse
    std::set<std::string> deniedPaths;
};

Machine& TheMachine();

// Whether a test has denied the user every right to this path of the host's file system.
bool IsAccessDenied(const std::string& path);

// Shows a box as the system would and records it; the user answers it with IDOK.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// The window that owns what the program shows without naming an owner: the dialog opened last.
HWND ActiveWindow();

} // namespace headless::detail
