/*
 * Checks that IsTrue accepts only the exact upper-case word TRUE.
 */
#include "settings/BooleanText.h"

#include <gtest/gtest.h>

namespace {

TEST(BooleanText, OnlyTheWholeUpperCaseWordIsOn) {
    const struct {
        const char* name;
        CString text;
        bool on;
    } cases[] = {
        {"the word", "TRUE", true},
        {"the other word", "FALSE", false},
        {"lower case", "true", false},
        {"mixed case", "True", false},
        {"a blank before", " TRUE", false},
        {"a blank after", "TRUE ", false},
        {"a line end after", "TRUE\r\n", false},
        {"more after a zero byte", CString("TRUE\0x", 6), false},
        {"the start of the word", "TRU", false},
        {"empty", "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The zero-byte case passes six characters, so the expectation covers the whole CString
        // length rather than stopping at the first zero.
        EXPECT_EQ(IsTrue(test.text), test.on);
    }
}

} // namespace
