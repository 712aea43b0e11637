#include "framework/ComError.h"

#include "framework/headless/sim/Machine.h"

bool AfxSystemMessageText(HRESULT hr, CString& text) {
    const auto& texts = headless::detail::TheMachine().systemMessages;
    const auto found = texts.find(static_cast<DWORD>(hr));
    if (found == texts.end()) {
        return false;
    }
    text = CString(found->second);
    return true;
}
