#include "framework/Dialog.h"

#include "framework/headless/sim/DialogBuilder.h"
#include "framework/headless/sim/Machine.h"

#include <algorithm>

namespace {

using namespace headless::detail;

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

    HWND Window() const { return m_window.get(); }

private:
    CDialog& m_dialog;
    std::unique_ptr<HWND__> m_window;
};

// The first control that the Tab key reaches, or null.
HWND FirstTabStop(HWND dialog) {
    for (const auto& child : dialog->children) {
        if ((child->style & kWsTabStop) != 0 && IsUsable(child.get())) {
            return child.get();
        }
    }
    return nullptr;
}

// What the user does while the dialog is open: the next queued script, then closing it.
void RunUser(CDialog& dialog, HWND window) {
    auto& scripts = TheMachine().userScripts;
    if (!scripts.empty()) {
        const headless::UserScript script = std::move(scripts.front());
        scripts.pop_front();
        script(dialog);
    }
    if (!window->ended) {
        SendToDialog(window, WM_SYSCOMMAND, kScClose, 0);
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
    ModalRun run(*this, BuildDialogWindow(found->second, *this));
    const HWND window = run.Window();
    if (OnInitDialog()) {
        if (const HWND first = FirstTabStop(window)) {
            MoveFocus(window, first);
        }
    }
    if (!window->ended) {
        window->style |= kWsVisible;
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
