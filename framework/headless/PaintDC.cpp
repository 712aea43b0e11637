/*
 * Records painting on the simulated machine without drawing anything: each CPaintDC counts one
 * paint begun and, when destroyed, one ended, and each icon drawn is logged with its position.
 */
#include "framework/Wnd.h"

#include "framework/headless/Headless.h"

struct CPaintDC::PaintState {
    HDC__ dc;
};

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd), m_state(std::make_unique<PaintState>()) {
    m_state->dc.window = m_pWnd->GetSafeHwnd();
    m_hDC = &m_state->dc;
    ++headless::TheMachine().paintsBegun;
}

CPaintDC::~CPaintDC() {
    ++headless::TheMachine().paintsEnded;
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
    headless::TheMachine().iconDraws.push_back({x, y, hIcon});
    return hIcon != nullptr ? TRUE : FALSE;
}
