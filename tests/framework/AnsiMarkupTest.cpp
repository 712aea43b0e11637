/*
 * Checks where converting markup to single-byte text may write a numeric character reference. A
 * character outside the code page becomes a reference such as &#xE9; in text and attribute values.
 * Elsewhere, in a reference's name, a comment or an end tag, the code page's '?' takes its place
 * and whole turns false. One ASCII-only converter runs every case.
 */
#include "framework/AnsiMarkup.h"

#include <gtest/gtest.h>

namespace {

// A code page of ASCII alone, with '?' for everything else.
bool AppendAscii(char32_t ch, std::string& bytes) {
    // Anything from 0x80 up is outside this code page. For example, U+00E9 appends '?' and returns
    // false, telling the converter that the character was not held.
    const bool held = ch < 0x80;
    bytes += held ? static_cast<char>(ch) : '?';
    return held;
}

CAnsiMarkup Convert(const std::u32string& markup) {
    return AfxMarkupToAnsi(markup, AppendAscii);
}

TEST(AnsiMarkup, ReferencesStandOnlyInTextAndAttributeValues) {
    const struct {
        const char* name;
        std::u32string markup;
        std::string bytes;
        bool whole;
    } cases[] = {
        {"nothing to change", U"<a k=\"v\">t<!--c--></a>", "<a k=\"v\">t<!--c--></a>", true},
        {"double quotes", U"<a k=\"\u00E9\"/>", "<a k=\"&#xE9;\"/>", true},
        {"single quotes, a double one inside", U"<a k='\"\u00E9'/>", "<a k='\"&#xE9;'/>", true},
        {"text after a comment", U"<a><!--x-->\u00E9</a>", "<a><!--x-->&#xE9;</a>", true},
        {"text after a CDATA section", U"<a><![CDATA[]]]]>\u00E9</a>",
         "<a><![CDATA[]]]]>&#xE9;</a>", true},
        {"text after an instruction", U"<a><?p ?>\u00E9</a>", "<a><?p ?>&#xE9;</a>", true},
        {"a character no reference may name", U"<a>\U0000FFFE</a>", "<a>?</a>", false},
        {"a name in a reference", U"<a>&\u00E9;</a>", "<a>&?;</a>", false},
        {"a name in a reference in a value", U"<a k=\"&\u00E9;\"/>", "<a k=\"&?;\"/>", false},
        {"a comment that looks like its end", U"<a><!--->\u00E9--></a>", "<a><!--->?--></a>",
         false},
        {"an end tag", U"<a></\u00E9>", "<a></?>", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const CAnsiMarkup converted = Convert(test.markup);
        EXPECT_EQ(converted.bytes, test.bytes);
        EXPECT_EQ(converted.whole, test.whole);
    }
}

} // namespace
