/*
 * Tests the reader of extended dialog templates. Template bytes are built word by word, read back
 * into a DialogLayout, refused when cut short or in the plain form, and copied hidden by
 * HiddenWithoutControls. A separate lookup maps class numbers and case-insensitive names to
 * predefined class spellings.
 */
#include "tools/resfmt/DialogTemplate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian words, as the resource compiler writes every field of a template.
Bytes Words(std::initializer_list<unsigned> words) {
    // Each value gives two bytes, low then high, so 0xFFFF becomes FF FF and bits above the
    // sixteenth are dropped.
    Bytes bytes;
    for (const unsigned word : words) {
        bytes.push_back(static_cast<unsigned char>(word & 0xFF));
        bytes.push_back(static_cast<unsigned char>(word >> 8));
    }
    return bytes;
}

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An extended template of a visible dialog "Hi", 100 by 50 dialog units, with a font of
// character set 1 and one push button "OK" (id 1) at 10, 20, 30 by 14.
Bytes Header(unsigned styleLow, unsigned styleHigh, unsigned count) {
    // The words 1 and 0xFFFF mark the extended form, followed by two-word help id and extended
    // style, the style as low then high word, the control count, x, y and size. The font word
    // 0x0100 packs an italic byte of 0 with character set 1. The header totals 48 bytes, so the
    // control starts four-byte aligned.
    return Words({1, 0xFFFF, 0, 0, 0, 0, styleLow, styleHigh, count, 0, 0, 100, 50}) +
           Words({0, 0, 'H', 'i', 0}) +        // no menu, the system's class, the caption
           Words({8, 400, 0x0100, 'A', 0, 0}); // 8 points, weight, charset 1, typeface, padding
}
// Help id and extended style, style 0x50010000 as two words, position and size, a two-word id,
// 0xFFFF before class number 0x80, the text, and a zero extra-byte count: 36 bytes in all.
const Bytes kControl =
    Words({0, 0, 0, 0, 0x0000, 0x5001, 10, 20, 30, 14, 1, 0, 0xFFFF, 0x0080, 'O', 'K', 0, 0});
const Bytes kTemplate = Header(0x0040, 0x10C8, 1) + kControl;

TEST(DialogTemplate, TheDialogAndItsControlsAreRead) {
    const std::optional<resfmt::DialogLayout> read =
        resfmt::ReadDialogTemplate(kTemplate.data(), kTemplate.size());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->dialog.style, 0x10C80040u);
    EXPECT_EQ(read->dialog.text.text, u"Hi");
    // The header's zero class word reads as number -1 with empty text.
    EXPECT_EQ(read->dialog.windowClass.number, -1);
    EXPECT_EQ(read->dialog.windowClass.text, u"");
    EXPECT_EQ(read->dialog.cx, 100);
    EXPECT_EQ(read->dialog.cy, 50);
    EXPECT_EQ(read->fontCharset, 1);
    ASSERT_EQ(read->controls.size(), 1u);
    const resfmt::DialogItem& button = read->controls[0];
    EXPECT_EQ(button.id, 1);
    EXPECT_EQ(button.style, 0x50010000u);
    EXPECT_EQ(button.windowClass.number, 0x80);
    EXPECT_EQ(button.text.text, u"OK");
    EXPECT_EQ(button.x, 10);
    EXPECT_EQ(button.y, 20);
    EXPECT_EQ(button.cx, 30);
    EXPECT_EQ(button.cy, 14);
}

// 15 bytes end inside the 26-byte fixed header, 34 bytes stop just before the caption's
// terminating word at bytes 34 and 35, and dropping the last 2 bytes loses the control's
// extra-byte count. A refused template gives neither a layout nor a hidden copy.
TEST(DialogTemplate, OtherFormsAndBytesCutShortAreRefused) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a plain template, which begins with its style", Words({0x00C0, 0x80C8, 0, 0, 0, 0})},
        {"nothing", {}},
        {"cut in the header", Bytes(kTemplate.begin(), kTemplate.begin() + 15)},
        {"cut in the caption", Bytes(kTemplate.begin(), kTemplate.begin() + 34)},
        {"cut in the control", Bytes(kTemplate.begin(), kTemplate.end() - 2)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_FALSE(resfmt::ReadDialogTemplate(test.bytes.data(), test.bytes.size()));
        EXPECT_EQ(resfmt::HiddenWithoutControls(test.bytes.data(), test.bytes.size()), Bytes{});
    }
}

// Numbers 0x80 to 0x85 and names matched whole in any case give the predefined spelling; anything
// else, a prefix included, gives an empty name.
TEST(DialogTemplate, PredefinedClassesGoByNumberOrByNameInAnyCase) {
    const struct {
        const char* name;
        resfmt::NameOrNumber windowClass;
        std::u16string expected;
    } cases[] = {
        {"a button by number", {0x80, u""}, u"Button"},
        {"an edit box by number", {0x81, u""}, u"Edit"},
        {"a static control by number", {0x82, u""}, u"Static"},
        {"a combo box by number", {0x85, u""}, u"ComboBox"},
        {"a number that names no class", {0x86, u""}, u""},
        {"a button by its name in capitals", {-1, u"BUTTON"}, u"Button"},
        {"a list box by its name in small letters", {-1, u"listbox"}, u"ListBox"},
        {"a class of the program's own", {-1, u"VelkanPicture"}, u""},
        {"a name that a predefined one begins with", {-1, u"Butto"}, u""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(resfmt::PredefinedClassName(test.windowClass), test.expected);
    }
}

// The copy clears bit 0x1000 of the high style word and sets the count to zero, yet keeps the
// control bytes, as 0x10C8 becoming 0x00C8 shows.
TEST(DialogTemplate, AHiddenCopyWithoutControlsKeepsEverythingElse) {
    EXPECT_EQ(resfmt::HiddenWithoutControls(kTemplate.data(), kTemplate.size()),
              Header(0x0040, 0x00C8, 0) + kControl);
}

} // namespace
