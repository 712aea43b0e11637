#include "framework/headless/sim/CompiledResources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using headless::detail::ReadCompiledResources;

// Little-endian words and double words, as a compiled resource file holds them.
std::string Words(std::initializer_list<unsigned> words) {
    std::string bytes;
    for (unsigned word : words) {
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
    }
    return bytes;
}

// One resource with a numbered type and name; its header is 32 bytes long.
std::string Resource(unsigned type, unsigned name, const std::string& data) {
    std::string bytes = Words({static_cast<unsigned>(data.size()), 0, 32, 0}) +
                        Words({0xFFFF, type, 0xFFFF, name}) + Words({0, 0, 0x1030, 0x0409}) +
                        Words({0, 0, 0, 0}) + data;
    bytes.resize((bytes.size() + 3) & ~std::size_t(3), '\0');
    return bytes;
}

// The string table's third block holds the sixteen strings 32 to 47, each a count of
// characters and the characters: here 33 is "Hi" and 47 an e acute, the others empty.
const std::string kStringBlock =
    Words({0, 2, 'H', 'i', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xE9});

TEST(CompiledResources, StringsAndIconGroupsComeByNumber) {
    const auto resources = ReadCompiledResources(Resource(0, 0, "") + Resource(6, 3, kStringBlock) +
                                                 Resource(14, 128, Words({0, 1, 0})));
    ASSERT_EQ(resources.strings.size(), 2u);
    EXPECT_EQ(resources.strings.at(33), "Hi");
    EXPECT_EQ(resources.strings.at(47), "\xE9"); // e acute in the ANSI code page
    EXPECT_EQ(resources.icons.count(128), 1u);
    EXPECT_TRUE(resources.dialogs.empty());
}

TEST(CompiledResources, AFileCutShortIsRefused) {
    const std::string whole = Resource(6, 3, kStringBlock);
    for (std::size_t length : {std::size_t(6), std::size_t(31), whole.size() - 8}) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        EXPECT_THROW(ReadCompiledResources(whole.substr(0, length)), std::runtime_error);
    }
}

TEST(CompiledResources, ADialogTemplateOfTheOldFormIsRefused) {
    // A plain DIALOG template begins with its style, not with version 1 and 0xFFFF.
    const std::string dialog = Words({0x00C0, 0x80C8, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0});
    EXPECT_THROW(ReadCompiledResources(Resource(5, 100, dialog)), std::runtime_error);
}

} // namespace
