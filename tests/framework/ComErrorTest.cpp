#include "framework/ComError.h"
#include "framework/headless/Headless.h"

#include <gtest/gtest.h>

namespace {

TEST(ComError, MessageTextWithAndWithoutTheSystemsText) {
    headless::Reset();
    headless::TheMachine().systemMessages[0x80004003] = "Invalid pointer\r\n";
    headless::TheMachine().systemMessages[0x80070005] = "Access is denied.\r\n";
    headless::TheMachine().systemMessages[0x80040202] = "A text of the system's own\n";
    headless::TheMachine().systemMessages[0x00000002] = "\n";
    const struct {
        std::uint32_t code;
        const char* message;
    } cases[] = {
        // The system's text, its line end removed.
        {0x80004003, "Invalid pointer"},
        {0x80070005, "Access is denied."},
        {0x80040202, "A text of the system's own"},
        {0x00000002, "\n"}, // a text that is nothing but a line end stays as it is
        // The system has no text: a dispatch error number, or the code in hexadecimal.
        {0x80040201, "IDispatch error #1"},
        {0x8004FFFF, "IDispatch error #65023"},
        {0x80040200, "Unknown error 0x80040200"},
        {0x8007000E, "Unknown error 0x8007000E"},
        {0x00000001, "Unknown error 0x1"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        const CComError error(AfxHResult(test.code));
        EXPECT_STREQ(error.ErrorMessage(), test.message);
        // Made once and kept for later requests.
        EXPECT_EQ(error.ErrorMessage(), error.ErrorMessage());
    }
}

} // namespace
