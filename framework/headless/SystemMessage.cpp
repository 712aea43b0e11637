/*
 * Looks up a system message by the result code read as a DWORD; an unknown code returns false and
 * leaves text unchanged.
 */
#include "framework/ComError.h"

#include "framework/headless/Headless.h"

bool AfxSystemMessageText(HRESULT hr, CString& text) {
    const auto& texts = headless::TheMachine().systemMessages;
    const auto found = texts.find(static_cast<DWORD>(hr));
    if (found == texts.end()) {
        return false;
    }
    text = CString(found->second);
    return true;
}
