#include "framework/Dialog.h"

#include "framework/headless/Headless.h"
#include "framework/headless/sim/CompiledResources.h"

#include <algorithm>

namespace {

using namespace headless::detail;

// A window made from its template, with the client area of that size in the dialogs' font,
// MS Sans Serif at 8 points: 6 by 13 pixels for 4 by 8 dialog units.
std::unique_ptr<HWND__> MakeWindow(const headless::WindowTemplate& windowTemplate, HWND parent) {
    auto window = std::make_unique<HWND__>();
    static_cast<headless::WindowTemplate&>(*window) = windowTemplate;
    window->parent = parent;
    window->clientWidth = window->rect.Width() * 6 / 4;
    window->clientHeight = window->rect.Height() * 13 / 8;
    return window;
}

// The window of a dialog and its controls. It is not shown yet.
std::unique_ptr<HWND__> BuildWindow(const DialogTemplate& dialogTemplate, CDialog& dialog) {
    auto window = MakeWindow(dialogTemplate, nullptr);
    window->style &= ~WS_VISIBLE;
    window->dialog = &dialog;
    if ((window->style & WS_SYSMENU) != 0) {
        window->systemMenu = std::make_unique<HMENU__>(HMENU__{DefaultSystemMenu()});
    }
    for (const auto& control : dialogTemplate.controls) {
        window->children.push_back(MakeWindow(control, window.get()));
    }
    return window;
}

// One modal run: the dialog's window is open for as long as the object lives, whatever way
// the run ends.
class ModalRun {
public:
    ModalRun(CDialog& dialog, std::unique_ptr<HWND__> window)
        : m_dialog(dialog), m_window(std::move(window)) {
        OpenDialogWindows().push_back(m_window.get());
        m_dialog.m_hWnd = m_window.get();
    }
    ~ModalRun() {
        m_dialog.m_hWnd = nullptr;
        auto& open = OpenDialogWindows();
        open.erase(std::remove(open.begin(), open.end(), m_window.get()), open.end());
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

private:
    CDialog& m_dialog;
    std::unique_ptr<HWND__> m_window;
};

// The first control that the Tab key reaches, or null.
HWND FirstTabStop(HWND dialog) {
    for (const auto& child : dialog->children) {
        if ((child->style & WS_TABSTOP) != 0 && child->IsUsable()) {
            return child.get();
        }
    }
    return nullptr;
}

// What the user does while the dialog is open: the next queued script, then closing it.
void RunUser(CDialog& dialog, HWND window) {
    auto& scripts = headless::TheMachine().userScripts;
    if (!scripts.empty()) {
        const headless::UserScript script = std::move(scripts.front());
        scripts.pop_front();
        script(dialog);
    }
    if (!window->ended) {
        SendToDialog(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    if (!window->ended) {
        dialog.EndDialog(IDCANCEL);
    }
}

} // namespace

INT_PTR CDialog::DoModal() {
    const auto& dialogs = ProgramResources().dialogs;
    const auto found = dialogs.find(m_nIDTemplate);
    if (found == dialogs.end()) {
        return -1;
    }
    const ModalRun run(*this, BuildWindow(found->second, *this));
    const HWND window = m_hWnd;
    // The system gives the focus itself unless the initialisation says it took it.
    if (SendToDialog(window, WM_INITDIALOG, 0, 0) != FALSE) {
        if (const HWND first = FirstTabStop(window)) {
            headless::MoveFocus(first);
        }
    }
    if (!window->ended) {
        window->style |= WS_VISIBLE;
        RunUser(*this, window);
    }
    return window->result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd == nullptr) {
        return;
    }
    m_hWnd->ended = true;
    m_hWnd->result = nResult;
}
