#include "framework/headless/sim/Machine.h"

#include "framework/headless/sim/Window.h"

namespace headless {

detail::Machine& detail::TheMachine() {
    static Machine machine;
    return machine;
}

void Reset() {
    detail::TheMachine() = detail::Machine{};
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return detail::TheMachine().messageBoxes;
}

const std::vector<ProcessStart>& ProcessStarts() {
    return detail::TheMachine().processStarts;
}

const std::vector<DWORD>& Sleeps() {
    return detail::TheMachine().sleeps;
}

const std::vector<std::string>& Events() {
    return detail::TheMachine().events;
}

bool ControlContainerEnabled() {
    return detail::TheMachine().controlContainerEnabled;
}

void SetSystemMessage(DWORD code, const std::string& text) {
    detail::TheMachine().systemMessages[code] = text;
}

void FailNextCreateInstance(HRESULT hr) {
    detail::TheMachine().createInstanceFailure = hr;
}

void FailReplace(int call, ReplaceStep step) {
    detail::TheMachine().replaceFailure = detail::Machine::ReplaceFailure{call, step};
}

void DenyAccess(const std::string& path) {
    detail::TheMachine().deniedPaths.insert(path);
}

bool detail::IsAccessDenied(const std::string& path) {
    return TheMachine().deniedPaths.count(path) != 0;
}

void HoldFile(const std::string& path, int tries) {
    detail::TheMachine().heldFiles[path] = tries;
}

void QueueUser(UserScript script) {
    detail::TheMachine().userScripts.push_back(std::move(script));
}

INT_PTR RunModal(CDialog& dialog, UserScript user) {
    QueueUser(std::move(user));
    return dialog.DoModal();
}

std::vector<IconDraw> IconDraws() {
    return detail::TheMachine().iconDraws;
}

PaintCount Paints() {
    return detail::TheMachine().paints;
}

} // namespace headless

int headless::detail::ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    Machine& machine = TheMachine();
    machine.messageBoxes.push_back({owner, text, caption, type});
    machine.events.push_back(std::string("box: ") + text);
    return IDOK;
}

HWND headless::detail::ActiveWindow() {
    const auto& open = OpenDialogWindows();
    return open.empty() ? nullptr : open.back();
}
